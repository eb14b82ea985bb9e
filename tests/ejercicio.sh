#!/usr/bin/env bash
# Replays the example exercise exactly as the teachers' guide tells them to.
# Usage: ejercicio.sh EXERCISE_DIR PROGRAM [ARGS...]
set -u
ejercicio=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$ejercicio"/* "$dir/"
cd "$dir" || exit 2
"$@" <respuestas.txt >salida.txt
estado=$?
[ "$estado" = 0 ] || { echo "exit status $estado, expected 0"; exit 1; }
if ! cmp -s salida.txt esperado.txt; then
    echo "the transcript differs from esperado.txt (cat -A; < expected, > actual):"
    diff <(cat -A esperado.txt) <(cat -A salida.txt)
    exit 1
fi
echo "the exercise replays as documented"
