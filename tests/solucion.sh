#!/usr/bin/env bash
# The worked solution in LaTeX of every session in tests/solucion, of the
# example exercise as the students' guide shows it, and of a session whose
# data file's name holds every character TeX treats specially, and of wide,
# tall and large matrices, made by the command from the session's folder and
# compiled by pdflatex: each must compile with the packages of every LaTeX
# and have no line wider than the page. Skipped without
# pdflatex (texlive-latex-base).
# Usage: solucion.sh SESSIONS_DIR EXERCISE_DIR PROGRAM
set -u
sesiones=$(cd "$1" && pwd) || exit 2
ejercicio=$(cd "$2" && pwd) || exit 2
programa=$(realpath "$3")
if ! command -v pdflatex >/dev/null 2>&1; then
    echo "pdflatex is not installed (texlive-latex-base): test skipped"
    exit 77
fi

. "$(dirname "$0")/matrices.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallo=0

# compila FOLDER ANSWERS [OPTIONS...]: the solution of FOLDER/ANSWERS, compiled.
compila() {
    local carpeta=$1 respuestas=$2
    shift 2
    cd "$carpeta" || return 1
    "$programa" "$@" "$respuestas" >solucion.tex 2>errores
    local estado=$?
    if [ "$estado" != 0 ] || [ -s errores ]; then
        echo "$(basename "$carpeta"): status $estado, expected 0; standard error:"
        cat errores
        return 1
    fi
    if ! timeout 120 pdflatex -halt-on-error -interaction=nonstopmode -no-shell-escape solucion.tex >/dev/null 2>&1; then
        echo "$(basename "$carpeta"): pdflatex failed:"
        grep -A 5 '^!' solucion.log
        return 1
    fi
    if grep -q 'Overfull \\hbox' solucion.log; then
        echo "$(basename "$carpeta"): a line is wider than the page:"
        grep 'Overfull \\hbox' solucion.log
        return 1
    fi
}

for sesion in "$sesiones"/*/; do
    nombre=$(basename "$sesion")
    cp -r "$sesion" "$dir/$nombre"
    opciones=()
    [ -f "$sesion/opciones" ] && read -r -a opciones <"$sesion/opciones"
    (compila "$dir/$nombre" respuestas "${opciones[@]}") || fallo=1
done

cp -r "$ejercicio" "$dir/ejercicio"
(compila "$dir/ejercicio" respuestas.txt) || fallo=1

# TeX's special characters and accented letters in the name of the data file.
raro='a_b#%&~^{}$\ñÁü<>|"`.txt'
mkdir "$dir/nombre-raro"
printf '2 2\n1 2\n3 4\n' >"$dir/nombre-raro/$raro"
printf '0\n%s\n2\n2\n-3\n1\n0\n' "$raro" >"$dir/nombre-raro/respuestas"
(compila "$dir/nombre-raro" respuestas) || fallo=1

# Wide, tall and large matrices, each over a few arrows: every line fits the
# page, and TeX's memory holds them.
while read -r nombre m n cifras pasos; do
    mkdir "$dir/$nombre"
    matriz "$m" "$n" "$cifras" >"$dir/$nombre/m.txt"
    { printf '0\nm.txt\n'; printf '%b' "$pasos"; printf '0\n'; } >"$dir/$nombre/respuestas"
    (compila "$dir/$nombre" respuestas) || fallo=1
done <<'CASOS'
ancha-3x25 3 25 2 2\n2\n-3\n1\n3\n1\n3\n
ancha-1x50 1 50 4 1\n1\n-1\n
alta-50x3 50 3 3 3\n1\n50\n
enteros-50x50 50 50 0 3\n1\n2\n3\n2\n3\n3\n1\n2\n3\n2\n3\n3\n1\n2\n3\n2\n3\n
fracciones-50x50 50 50 10 3\n1\n2\n3\n2\n3\n3\n1\n2\n3\n2\n3\n3\n1\n2\n3\n2\n3\n3\n1\n2\n
CASOS

[ $fallo = 0 ] && echo "every solution compiles with pdflatex"
exit $fallo
