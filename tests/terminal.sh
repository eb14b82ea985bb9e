#!/usr/bin/env bash
# The program in a real terminal (tmux), typed at as a person would: each
# prompt must be on the screen before its answer is typed, which holds only
# if prompts are flushed when standard output is a terminal.
set -u
programa=$1
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: terminal test skipped"
    exit 77
fi

dir=$(mktemp -d)
socket="opfilas-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
printf '2 3\n1/2 2 3\n-4, 5/3, 6\n' >"$dir/ejemplo.txt"

cd "$dir" || exit 2
tmux -L "$socket" -f /dev/null new-session -d -x 100 -y 60 \
    "'$programa'; echo \"estado=\$?\"; sleep 60"

pantalla() { tmux -L "$socket" capture-pane -p -J -S -200; }

# Waits until the screen holds the text (a fixed string), for up to 5 s.
espera() {
    local k
    for k in $(seq 100); do
        pantalla | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echo "not on the screen: \"$1\""
    echo "--- screen:"
    pantalla
    exit 1
}

teclea() { tmux -L "$socket" send-keys -l -- "$1"; tmux -L "$socket" send-keys Enter; }

espera " 1/0  1 ?  "
teclea 0
espera " Nombre del archivo de datos : "
teclea ejemplo.txt
espera " m = 2    n = 3"
espera "   -4  5/3  6"
espera "-1, 0, ..., 3  ?  "
teclea 1
espera " Fila_i' = c * Fila_i ,  con  c  no nulo."
espera " i               = "
teclea 2
espera " c (un racional) = "
teclea -1/4
espera "    1  -5/12  -3/2"
espera "  1/2      2     3"
teclea 0
espera "estado=0"
echo "terminal session as expected"
