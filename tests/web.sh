#!/usr/bin/env bash
# The page in the browser and the same program under Node, built here with
# emscripten; and the page's pure modules under Node. Skipped (77) where
# emscripten, Node, Chromium or the test's npm packages (npm ci in tests/)
# are missing.
# Usage: web.sh compila SOURCE_DIR WORK_DIR      builds both
#        web.sh node SOURCE_DIR WORK_DIR         every whole-run case under Node
#        web.sh navegador SOURCE_DIR WORK_DIR PROGRAM SOLUTION GRADER
#                                                  the page in Chromium, against the
#                                                  terminal program and the two commands
#        web.sh unidad SOURCE_DIR WORK_DIR TEST.js      one module's tests
#        web.sh corrige SOURCE_DIR WORK_DIR GRADER GENERATOR  the grading view in Chromium,
#                                                  against the grader
#        web.sh compacta SOURCE_DIR WORK_DIR       the page's files compacted for its folder
#        web.sh compactado SOURCE_DIR WORK_DIR TEST.js  one module's tests on the page's folder
set -u
modo=$1
fuente=$(cd "$2" && pwd)
mkdir -p "$3"
trabajo=$(cd "$3" && pwd)
compilacion=$trabajo/compilacion
falta() { echo "$1 is not installed: test skipped"; exit 77; }
command -v node >/dev/null 2>&1 || falta node
# Only the pure modules' tests run without what builds the page.
[ "$modo" = unidad ] || command -v emcmake >/dev/null 2>&1 || falta emcmake
# Debian's emscripten finds its JavaScript modules there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

case $modo in
compila)
    { emcmake cmake -S "$fuente" -B "$compilacion" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=MinSizeRel &&
        cmake --build "$compilacion" --target pagina opfilas-node; } >"$trabajo/compilacion.log" 2>&1 ||
        { cat "$trabajo/compilacion.log"; exit 1; }
    echo "built the page and the program for Node"
    ;;
node)
    fallos=()
    for caso in "$fuente"/tests/casos/*/; do
        "$fuente/tests/dialogo.sh" "$caso" node "$compilacion/web/opfilas-node.js" >"$trabajo/caso.log" 2>&1 ||
            { fallos+=("$(basename "$caso")"); cat "$trabajo/caso.log"; }
    done
    "$fuente/tests/ejercicio.sh" "$fuente/examples/ejercicio" node "$compilacion/web/opfilas-node.js" \
        >"$trabajo/caso.log" 2>&1 || { fallos+=(ejercicio); cat "$trabajo/caso.log"; }
    if [ ${#fallos[@]} -gt 0 ]; then
        echo "under Node, these differ from the terminal program: ${fallos[*]}"
        exit 1
    fi
    echo "every whole-run case and the exercise give the same bytes under Node"
    ;;
navegador)
    command -v chromium >/dev/null 2>&1 || [ -n "${CHROMIUM:-}" ] || falta chromium
    for paquete in puppeteer-core axe-core; do
        [ -d "$fuente/tests/node_modules/$paquete" ] || falta "$paquete (npm ci in tests/)"
    done
    rm -rf "$trabajo/navegador" # screenshots and downloads of this run only
    NODE_PATH=$fuente/tests/node_modules:$NODE_PATH node "$fuente/tests/navegador.js" \
        "$compilacion/web/pagina" "$4" "$fuente" "$trabajo/navegador" "$5" "$6"
    ;;
unidad)
    node "$fuente/tests/$4" "$fuente/web"
    ;;
corrige)
    command -v chromium >/dev/null 2>&1 || [ -n "${CHROMIUM:-}" ] || falta chromium
    for paquete in puppeteer-core axe-core; do
        [ -d "$fuente/tests/node_modules/$paquete" ] || falta "$paquete (npm ci in tests/)"
    done
    rm -rf "$trabajo/corrige"
    NODE_PATH=$fuente/tests/node_modules:$NODE_PATH node "$fuente/tests/corrige_pagina.js" \
        "$compilacion/web/pagina" "$fuente" "$trabajo/corrige" "$4" "$5"
    ;;
compacta)
    node "$fuente/tests/compacta_test.js" "$fuente/web" "$(em-config EMSCRIPTEN_ROOT)" "$trabajo"
    ;;
compactado)
    node "$fuente/tests/$4" "$compilacion/web/pagina"
    ;;
esac
