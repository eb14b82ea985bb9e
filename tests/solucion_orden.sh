#!/usr/bin/env bash
# opfilas-solucion as a command: its status, its one-line Spanish messages on
# standard error and nothing on standard output for every wrong use, its help
# and version, answers files as editors save them, the data file looked up
# in the current folder, and output that cannot be written.
# Usage: solucion_orden.sh PROGRAM
set -u
programa=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
fallo=0

printf '2 2\n1 2\n3 4\n' >m.txt
printf '0\nm.txt\n2\n2\n-3\n1\n0\n' >buena
printf '0\nfalta.txt\n0\n' >sin-datos
printf '2 2\n1 x\n3 4\n' >mala.txt
printf '0\nmala.txt\n0\n' >datos-malos
printf '1\n0\n' >sin-matriz
printf '\xEF\xBB\xBF0\nm.txt\n2\n2\n-3\n1\n0\n' >con-marca
printf '0\nm.txt\n2\n2\n-3\n1\n0\n' | iconv -f UTF-8 -t UTF-16 >utf16  # with its mark
printf '\xFF\xFE0\x00\n' >utf16-cortado
mkdir carpeta
# One row more than a page of LaTeX takes.
{ echo '51 2'; for k in $(seq 51); do echo "$k 1/$k"; done; } >alta.txt
printf '0\nalta.txt\n0\n' >alta
printf '2 1\n1\n2\n' >columna.txt
printf '0\ncolumna.txt\n0\n' >columna

# usa STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: one run, checked. An
# empty pattern: that stream must be empty. A message is one line.
usa() {
    local estado=$1 salida=$2 errores=$3
    shift 3
    "$programa" "$@" >out 2>err </dev/null
    local visto=$?
    local caso="opfilas-solucion $*"
    [ "$visto" = "$estado" ] || { echo "$caso: status $visto, expected $estado"; fallo=1; }
    if [ -z "$salida" ]; then
        [ -s out ] && { echo "$caso: standard output not empty:"; head -n 3 out; fallo=1; }
    else
        grep -q -- "$salida" out || { echo "$caso: standard output lacks $salida:"; head -n 5 out; fallo=1; }
    fi
    if [ -z "$errores" ]; then
        [ -s err ] && { echo "$caso: standard error not empty:"; cat err; fallo=1; }
    else
        { [ "$(wc -l <err)" = 1 ] && grep -q "^opfilas-solucion: .*$errores" err; } ||
            { echo "$caso: standard error is not the one line about $errores:"; cat err; fallo=1; }
    fi
}

usa 0 'documentclass' '' buena
usa 0 'F₂ → F₂ − 3·F₁' '' --formato texto buena
usa 0 'F₂ → F₂ − 3·F₁' '' --formato=texto buena
usa 0 '^\$\$$' '' --formato markdown buena
usa 0 "<html lang=\"es\">" "" --formato html buena
usa 0 'R_2 \\to R_2 - 3R_1' '' --letra R buena
usa 0 'array}{c|c}' '' --barra 1 buena
usa 0 'aún no dice la solución del sistema' '' --sistema --formato texto buena
usa 0 'array}{c|c}' '' --sistema buena
usa 2 '' '--sistema pone la barra antes de la última columna: sobra --barra 2' --sistema --barra 2 buena
usa 0 '^Solución: m.txt (meta: forma escalonada reducida)$' '' --meta reducida --formato texto buena
usa 0 '^Meta no alcanzada: un pivote no es 1: el de la fila 2.$' '' --meta reducida --formato texto buena
usa 2 '' '--sistema pide la matriz ampliada de un sistema: la de la sesión tiene una sola columna$' --sistema columna
usa 2 '' '--meta debe ser reducida, escalonada, triangular o identidad, no «bogus»' --meta bogus buena
usa 0 '^Uso: opfilas-solucion' '' --help
usa 0 '^opfilas-solucion [0-9]' '' --version
usa 0 'F₂ → F₂ − 3·F₁' '' --formato texto con-marca
usa 0 'F₂ → F₂ − 3·F₁' '' --formato texto utf16
usa 0 'F₂ → F₂ − 3·F₁' '' --formato texto -- buena
usa 2 '' 'falta el archivo de respuestas'
usa 2 '' 'sobra' buena buena
usa 2 '' 'opción desconocida: --colores; pruebe --help' --colores buena
usa 2 '' 'opción desconocida: --colores; pruebe --help' buena --help --colores
usa 2 '' 'opción repetida: --formato; pruebe --help' --formato texto --formato=latex buena
usa 2 '' '--formato debe ser latex, markdown, texto o html, no «pdf»' --formato pdf buena
usa 2 '' 'falta el valor de --formato' buena --formato
usa 2 '' '--barra debe ser un entero de 1 a 100000, no «0»' --barra 0 buena
usa 2 '' '--barra debe ser un entero' --barra dos buena
usa 2 '' 'no deja columnas' --barra 2 buena
usa 2 '' '--letra debe ser una letra' --letra 'F1' buena
usa 2 '' 'no se puede leer el archivo de respuestas «no-esta»: no existe' no-esta
usa 2 '' 'no se puede leer el archivo de respuestas «carpeta»: es una carpeta' carpeta
usa 2 '' 'UTF-16 mal formado' utf16-cortado
usa 2 '' 'no se encuentra el archivo de datos «falta.txt»' sin-datos
usa 2 '' '«mala.txt» no tiene una matriz válida' datos-malos
usa 2 '' 'la sesión no tiene matriz' sin-matriz
usa 2 '' 'una matriz de 51 x 2 no cabe en una página de LaTeX.*; pruebe --formato texto$' alta
usa 0 '  51  1/51' '' --formato texto alta

# The help fits a terminal of 80 columns.
"$programa" --help >out
ancha=$(
    LC_ALL=C.UTF-8
    while IFS= read -r linea; do [ "${#linea}" -le 79 ] || echo "$linea"; done <out
)
[ -z "$ancha" ] || { echo "a line of the help is wider than 79 columns: $ancha"; fallo=1; }

# The answers from standard input.
"$programa" --formato texto - <buena >out 2>err && grep -q 'F₂ → F₂ − 3·F₁' out ||
    { echo "answers from standard input: not replayed"; cat err; fallo=1; }

# A data file named - is a file of that name, as for the program: never
# standard input, which here holds a matrix.
printf '0\n-\n0\n' >datos-guion
"$programa" --formato texto datos-guion <m.txt >out 2>err
[ $? = 2 ] && grep -q 'no se encuentra el archivo de datos «-»' err ||
    { echo "a data file named - was read from standard input"; cat out err; fallo=1; }

# The data file is looked up from where the command runs, not from where the
# answers file is.
mkdir otra
(cd otra && "$programa" ../buena >out 2>err)
[ $? = 2 ] && grep -q 'no se encuentra el archivo de datos «m.txt»' otra/err ||
    { echo "the data file was not looked up in the current folder"; fallo=1; }

# A session too long to write, a megabyte of row swaps on a 20 x 20, is
# refused in a line without taking the memory of its every step.
awk 'BEGIN { print 20, 20; for (i = 0; i < 20; i++) { f = ""; for (j = 0; j < 20; j++) f = f " " (i * 7 + j * 3) % 11 - 5; print f } }' >veinte.txt
{ printf '0\nveinte.txt\n'; yes "$(printf '3\n1\n2')" | head -n 524280; printf '0\n'; } >larga
for formato in latex texto; do
    (
        # The sanitizers reserve more than any limit would allow.
        [ -n "${ASAN_OPTIONS:-}" ] || ulimit -v 300000
        "$programa" --formato $formato larga >out 2>err
        echo $? >estado
    )
    { [ "$(cat estado)" = 2 ] && [ ! -s out ] && [ "$(wc -l <err)" = 1 ] &&
        grep -q '^opfilas-solucion: la sesión es demasiado larga para escribir su solución: 174760 pasos sobre una matriz de 20 x 20 (a lo más 625)$' err; } ||
        { echo "a session too long to write, --formato $formato: status $(cat estado)"; head -c 300 err; fallo=1; }
done
# A chain as long as the bound is written.
{ printf '0\nveinte.txt\n'; yes "$(printf '3\n1\n2')" | head -n 1875; printf '0\n'; } >justa
usa 0 'F₁ ↔ F₂' '' --formato texto justa

# Output that cannot be written is not a solution.
if [ -w /dev/full ]; then
    "$programa" buena >/dev/full 2>err
    estado=$?
    { [ $estado = 2 ] && grep -q '^opfilas-solucion: error al escribir la salida: ' err; } ||
        { echo "output to /dev/full: status $estado"; cat err; fallo=1; }
fi

[ $fallo = 0 ] && echo "opfilas-solucion behaves as documented"
exit $fallo
