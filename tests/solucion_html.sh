#!/usr/bin/env bash
# The worked solution as a page, of every session in tests/solucion, of the
# example exercise, of a wide matrix and of a data file whose name holds
# markup: read by Python's HTML parser against the plain text (parser), or
# shown in headless Chromium at a phone's width and a desktop's
# (navegador: skipped without Node, Chromium or the tests' npm packages).
# Usage: solucion_html.sh parser|navegador SESSIONS_DIR EXERCISE_DIR PROGRAM WORK_DIR
set -u
modo=$1
sesiones=$(cd "$2" && pwd) || exit 2
ejercicio=$(cd "$3" && pwd) || exit 2
programa=$(realpath "$4")
trabajo=$5
fuente=$(cd "$(dirname "$0")" && pwd)
falta() { echo "$1 is not installed: test skipped"; exit 77; }
if [ "$modo" = navegador ]; then
    command -v node >/dev/null 2>&1 || falta node
    command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1 || falta chromium
    [ -d "$fuente/node_modules/puppeteer-core" ] || falta "puppeteer-core (npm ci in tests/)"
fi
. "$fuente/matrices.sh"
rm -rf "$trabajo" && mkdir -p "$trabajo" || exit 2
fallo=0
paginas=()

# pagina FOLDER ANSWERS [OPTIONS...]: the page and the plain text of FOLDER/ANSWERS.
pagina() {
    local carpeta=$1 respuestas=$2
    shift 2
    (cd "$carpeta" && "$programa" --formato html "$@" "$respuestas" >solucion.html &&
        "$programa" --formato texto "$@" "$respuestas" >solucion.txt) ||
        { echo "$(basename "$carpeta"): the command failed"; fallo=1; return; }
    paginas+=("$carpeta/solucion.html" "$carpeta/solucion.txt")
}

for sesion in "$sesiones"/*/; do
    nombre=$(basename "$sesion")
    cp -r "$sesion" "$trabajo/$nombre"
    opciones=()
    [ -f "$sesion/opciones" ] && read -r -a opciones <"$sesion/opciones"
    [ "${opciones[0]:-}" = --formato ] && opciones=("${opciones[@]:2}") # this test gives the format
    pagina "$trabajo/$nombre" respuestas "${opciones[@]}"
done
cp -r "$ejercicio" "$trabajo/ejercicio"
pagina "$trabajo/ejercicio" respuestas.txt --agrupa

mkdir "$trabajo/ancha"
matriz 3 25 2 >"$trabajo/ancha/m.txt"
printf '0\nm.txt\n2\n2\n-3\n1\n3\n1\n3\n0\n' >"$trabajo/ancha/respuestas"
pagina "$trabajo/ancha" respuestas --barra 1

# Markup and every character HTML treats specially in the data file's name.
raro='<b>&amp;"'"'"'<i> ñ.txt'
mkdir "$trabajo/nombre-raro"
printf '2 2\n1 2\n3 4\n' >"$trabajo/nombre-raro/$raro"
printf '0\n%s\n2\n2\n-3\n1\n0\n' "$raro" >"$trabajo/nombre-raro/respuestas"
pagina "$trabajo/nombre-raro" respuestas

if [ "$modo" = parser ]; then
    python3 "$fuente/solucion_html.py" "${paginas[@]}" || fallo=1
    [ $fallo = 0 ] && echo "every page is well formed, self-contained and shows the plain text's chain"
else
    solas=()
    for ((k = 0; k < ${#paginas[@]}; k += 2)); do solas+=("${paginas[k]}"); done
    NODE_PATH=$fuente/node_modules node "$fuente/solucion_html.js" "$trabajo" "${solas[@]}" || fallo=1
fi
exit $fallo
