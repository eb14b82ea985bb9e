#!/usr/bin/env bash
# Another program driving opfilas through pipes, as an expect-like tool or a
# tutor program would: it waits for each prompt before it answers. Output to
# a pipe is fully buffered, so this passes only if every prompt is flushed
# before the program waits for its answer.
set -u
programa=$1
dir=$(mktemp -d)
programa_pid=""
trap 'rm -rf "$dir"; [ -n "$programa_pid" ] && kill "$programa_pid" 2>/dev/null' EXIT
cd "$dir" || exit 2

coproc "$programa"
# Bash unsets COPROC_PID once it has reaped the coprocess, which may happen
# as soon as the program ends: keep the id in a variable of our own.
programa_pid=$COPROC_PID
visto=""

# Reads what the program writes until the text ends with the given prompt.
espera() {
    local c
    while [[ "$visto" != *"$1" ]]; do
        if ! IFS= read -r -N 1 -t 5 c <&"${COPROC[0]}"; then
            echo "prompt not shown before the answer: \"$1\""
            printf '%s' "$visto" | tail -5
            exit 1
        fi
        visto+=$c
    done
}
responde() { printf '%s\n' "$1" >&"${COPROC[1]}"; }

espera " 1/0  1 ?  "; responde 1
espera " numero de filas    = m  =  "; responde 1
espera " numero de columnas = n  =  "; responde 2
espera "elemento[1][1] = "; responde 3/4
espera "elemento[1][2] = "; responde -2
espera "-1, 0, ..., 3  ?  "; responde 1
espera " i               = "; responde 1
espera " c (un racional) = "; responde 4
espera "-1, 0, ..., 3  ?  "
[[ "$visto" == *$'\n  3  -8\n'* ]] || { echo "matrix after the operation not shown"; exit 1; }
responde 0
wait "$programa_pid"
estado=$?
[ "$estado" = 0 ] || { echo "exit status $estado"; exit 1; }
echo "every prompt was flushed before its read"
