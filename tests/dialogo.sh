#!/usr/bin/env bash
# Runs the program on one whole-run case: what is typed (tecleado), the
# expected standard output (esperado) and exit status (estado), and any data
# files beside them, copied into a fresh directory where the program runs.
# Usage: dialogo.sh CASE PROGRAM [ARGS...]; the program never writes to
# standard error, so anything there (a sanitizer or valgrind report) fails.
set -u
caso=$(cd "$1" && pwd) || exit 2
shift
# A program given by a relative path still runs from the fresh directory.
case $1 in */*) set -- "$(realpath "$1")" "${@:2}" ;; esac

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for f in "$caso"/*; do
    case $(basename "$f") in
        tecleado | esperado | estado) ;;
        *) cp "$f" "$dir/" ;;
    esac
done

cd "$dir" || exit 2
timeout 60 "$@" <"$caso/tecleado" >salida 2>errores
estado=$?
esperado=$(cat "$caso/estado")

fallo=0
if ! cmp -s salida "$caso/esperado"; then
    echo "standard output differs (cat -A; < expected, > actual):"
    diff <(cat -A "$caso/esperado") <(cat -A salida)
    fallo=1
fi
if [ "$estado" != "$esperado" ]; then
    echo "exit status $estado, expected $esperado"
    fallo=1
fi
if [ -s errores ]; then
    echo "standard error is not empty:"
    cat errores
    fallo=1
fi
exit $fallo
