#!/usr/bin/env bash
# The program and the commands beside it have the same manners: --help and
# --version on standard output with status 0; an unknown option, a repeated
# one and a wrong argument before --help refused alike, status 2 and one
# line on standard error; help that cannot be written is status 2 too.
# Usage: ordenes.sh VERSION OPFILAS CORRIGE SOLUCION EJERCICIO
set -u
version=$1
shift
set -- "$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "$(realpath "$4")"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
fallo=0

# usa PROGRAM STATUS STDOUT-PATTERN STDERR-LINE ARGS...: one run, checked;
# an empty pattern: that stream must be empty.
usa() {
    local programa=$1 estado=$2 salida=$3 errores=$4
    shift 4
    "$programa" "$@" >out 2>err </dev/null
    local visto=$? caso
    caso="$(basename "$programa") $*"
    [ "$visto" = "$estado" ] || { echo "$caso: status $visto, expected $estado"; fallo=1; }
    if [ -z "$salida" ]; then
        [ -s out ] && { echo "$caso: standard output not empty:"; head -n 3 out; fallo=1; }
    else
        grep -q -- "$salida" out || { echo "$caso: standard output lacks $salida"; fallo=1; }
    fi
    if [ -z "$errores" ]; then
        [ -s err ] && { echo "$caso: standard error not empty:"; cat err; fallo=1; }
    else
        [ "$(cat err)" = "$(basename "$programa"): $errores" ] ||
            { echo "$caso: standard error is not the line «$errores»:"; cat err; fallo=1; }
    fi
}

# Each command, and an option of its own that takes no value.
while read -r programa opcion; do
    nombre=$(basename "$programa")
    usa "$programa" 0 "^Uso: $nombre " '' --help
    usa "$programa" 0 "^$nombre $version" '' --version
    usa "$programa" 2 '' 'opción desconocida: --bogus; pruebe --help' --bogus
    usa "$programa" 2 '' 'opción desconocida: --bogus; pruebe --help' --bogus --help
    usa "$programa" 2 '' 'opción desconocida: --bogus; pruebe --help' --help --bogus
    usa "$programa" 2 '' 'opción desconocida: -h; pruebe --help' -h
    usa "$programa" 2 '' 'opción repetida: --help; pruebe --help' --help --help
    usa "$programa" 2 '' "opción repetida: $opcion; pruebe --help" "$opcion" "$opcion"
    usa "$programa" 2 '' "$opcion no lleva valor; pruebe --help" "$opcion=1" --help
    # The help fits a terminal of 80 columns, counted in characters.
    ancha=$("$programa" --help | { LC_ALL=C.UTF-8; while IFS= read -r l; do [ ${#l} -le 80 ] || echo "$l"; done; })
    [ -z "$ancha" ] || { echo "$nombre --help is wider than 80 columns:"; echo "$ancha"; fallo=1; }
    # Every help lists its options under the same heading.
    "$programa" --help | grep -qx 'Opciones:' || { echo "$nombre --help has no line «Opciones:»"; fallo=1; }
    # What was typed comes back legible: one line, whatever it holds.
    usa "$programa" 2 '' 'opción desconocida: --a?b; pruebe --help' $'--a\nb'
    if [ -w /dev/full ]; then
        "$programa" --help >/dev/full 2>err
        estado=$?
        { [ $estado = 2 ] && [ "$(cat err)" = "$nombre: error al escribir la salida: No space left on device" ]; } ||
            { echo "$nombre --help >/dev/full: status $estado"; cat err; fallo=1; }
    fi
done <<LISTA
$1 --version
$2 --csv
$3 --agrupa
$4 --version
LISTA

# Options with a value, repeated: refused rather than one of them dropped.
usa "$1" 2 '' 'opción repetida: --graba; pruebe --help' --graba a --graba b
usa "$2" 2 '' 'opción repetida: --max-pasos; pruebe --help' --max-pasos 1 --max-pasos=2 reducida m r
usa "$3" 2 '' 'opción repetida: --formato; pruebe --help' --formato texto --formato texto r
usa "$4" 2 '' 'opción repetida: --filas; pruebe --help' --filas 2 --filas 3 --columnas 2 c
# Two options that contradict each other: refused, neither silently winning.
usa "$2" 2 '' "--csv y --excel no van juntas: --excel ya es CSV, con ';' y marca BOM; pruebe --help" --csv --excel reducida m r
# The program takes no argument besides its options.
usa "$1" 2 '' 'sobra «x»; pruebe --help' x
usa "$1" 2 '' 'falta el valor de --graba; pruebe --help' --graba
usa "$1" 2 '' '--graba debe ser el nombre de un archivo, no «»; pruebe --help' --graba=
[ -e a ] || [ -e b ] && { echo "a refused command line wrote a file"; fallo=1; }

[ $fallo = 0 ] && echo "the program and its commands have the same manners"
exit $fallo
