#!/usr/bin/env bash
# opfilas-ejercicio run as a teacher runs it: every reference solution it
# writes, replayed by the built program in its docente/ folder, gives
# esperado.txt byte for byte with status 0; alumno/ holds the task and the
# data file alone; the same seed gives the same folders; a bad request ends
# with status 2, one line on standard error and nothing written. The
# teacher's commands work as written: corrige.txt's grades the reference
# solution correct, and ficha.txt's opfilas-solucion writes its solution.
# Usage: generador.sh GENERATOR PROGRAM GRADER SOLUTION
set -u
generador=$(realpath "$1")
programa=$(realpath "$2")
corrige=$(realpath "$3")
solucion=$(realpath "$4")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

# Every docente/ under $1 replayed; every alumno/ with its two files.
comprueba() {
    local clase=$1 docente alumno salida estado archivos
    for docente in $(find "$clase" -type d -name docente | sort); do
        salida=$(cd "$docente" && "$programa" <respuestas.txt 2>&1 >salida.txt; echo "status $?")
        [ "$salida" = "status 0" ] || falla "$docente: $salida"
        cmp -s "$docente/salida.txt" "$docente/esperado.txt" || falla "$docente: the replay differs from esperado.txt"
        rm -f "$docente/salida.txt"
        mkdir "$docente/respuestas" && cp "$docente/respuestas.txt" "$docente/respuestas/"
        orden=$(cat "$docente/corrige.txt")
        case $orden in
        "opfilas-corrige "*)
            # shellcheck disable=SC2086 # the command's words
            salida=$(cd "$docente" && "$corrige" ${orden#opfilas-corrige } 2>&1; echo "status $?")
            [[ $salida == *" correcto "*$'\n'"status 0" ]] || falla "$docente: corrige.txt's command: $salida" ;;
        *) falla "$docente/corrige.txt: $orden" ;;
        esac
        rm -r "$docente/respuestas"
        orden=$(sed -n 's/^  opfilas-solucion //p' "$docente/ficha.txt")
        orden=${orden% > solucion.tex}
        if grep -q "solución desarrollada" "$docente/ficha.txt" || [ -n "$orden" ]; then
            # shellcheck disable=SC2086
            salida=$(cd "$docente" && "$solucion" $orden 2>&1 >/dev/null; echo "status $?")
            [ "$salida" = "status 0" ] || falla "$docente: ficha.txt's opfilas-solucion $orden: $salida"
        fi
        alumno=$(dirname "$docente")/alumno
        archivos=$(cd "$alumno" && ls | sort | tr '\n' ' ')
        datos=$(sed -n 2p "$docente/respuestas.txt")
        [ "$archivos" = "$(printf '%s\n' enunciado.txt "$datos" | sort | tr '\n' ' ')" ] ||
            falla "$alumno holds: $archivos"
        cmp -s "$alumno/$datos" "$docente/$datos" || falla "$alumno/$datos differs from the teacher's"
    done
}

n=0
while read -r opciones; do
    n=$((n + 1))
    # shellcheck disable=SC2086 # the options are words
    if ! "$generador" $opciones --semilla $((n * 7919)) "$dir/caso-$n" >"$dir/salida" 2>"$dir/errores"; then
        falla "$opciones: $(cat "$dir/errores")"
        continue
    fi
    [ -s "$dir/errores" ] && falla "$opciones wrote on standard error: $(cat "$dir/errores")"
    comprueba "$dir/caso-$n"
done <<'FIN'
--filas 3 --columnas 3
--filas 1 --columnas 1 --cantidad 3
--filas 6 --columnas 2 --cantidad 3
--filas 2 --columnas 7 --cantidad 3
--filas 20 --columnas 20 --cantidad 2
--filas 5 --columnas 5 --rango 3 --cantidad 3
--filas 4 --columnas 6 --objetivo escalonada --cantidad 3
--filas 4 --columnas 4 --objetivo triangular --cantidad 3
--filas 4 --columnas 4 --objetivo identidad --cantidad 3
--filas 3 --columnas 4 --tipo sistema-determinado --cantidad 3
--filas 3 --columnas 5 --tipo sistema-indeterminado --cantidad 3
--filas 4 --columnas 4 --tipo sistema-incompatible --cantidad 3
--filas 3 --columnas 3 --tipo inversa --cantidad 3
--filas 12 --columnas 12 --tipo inversa
FIN

# The same seed, the same folders; without one, the seed written down gives
# them again.
mkdir "$dir/a" "$dir/b" "$dir/c" "$dir/d"
(cd "$dir/a" && "$generador" --filas 4 --columnas 4 --cantidad 5 --semilla 2026 clase >/dev/null)
(cd "$dir/b" && "$generador" --filas 4 --columnas 4 --cantidad 5 --semilla 2026 clase >/dev/null)
diff -r "$dir/a/clase" "$dir/b/clase" >/dev/null || falla "the same seed gave different folders"
(cd "$dir/c" && "$generador" --filas 3 --columnas 5 --cantidad 2 clase >/dev/null)
semilla=$(sed -n 2p "$dir/c/clase/clave.csv" | cut -d, -f3)
(cd "$dir/d" && "$generador" --filas 3 --columnas 5 --cantidad 2 --semilla "$semilla" clase >/dev/null)
diff -r "$dir/c/clase" "$dir/d/clase" >/dev/null || falla "the seed written in clave.csv does not give the same folders"

# The command in ficha.txt gives the same folders again, run by sh as it is
# written, whatever the folder's name.
for clase in "clase de Dvořák" "clase d'Anna" -guion 'cuesta $5 `x` 100% "ya"'; do
    rm -rf "$dir/e" "$dir/f" && mkdir "$dir/e" "$dir/f"
    (cd "$dir/e" && "$generador" --filas 2 --columnas 3 -- "$clase" >/dev/null)
    orden=$(sed -n 5p "$dir/e/$clase/docente/ficha.txt")
    (cd "$dir/f" && PATH=$(dirname "$generador"):$PATH sh -c "$orden" >/dev/null)
    diff -r "$dir/e" "$dir/f" >/dev/null || falla "ficha.txt's command for «$clase» does not give the same folder: $orden"
done

# Bad requests: status 2, one line on standard error, nothing written.
mkdir "$dir/llena"
echo antes >"$dir/llena/nota"
touch "$dir/archivo"
while read -r opciones; do
    # shellcheck disable=SC2086
    "$generador" $opciones >"$dir/salida" 2>"$dir/errores"
    estado=$?
    [ $estado = 2 ] || falla "$opciones: status $estado, expected 2"
    [ "$(wc -l <"$dir/errores")" = 1 ] || falla "$opciones: not one line on standard error: $(cat "$dir/errores")"
    [ -s "$dir/salida" ] && falla "$opciones wrote on standard output"
done <<FIN
--filas 3 --columnas 3
--filas 0 --columnas 3 $dir/nada
--filas 3 --columnas 3 --rango 4 $dir/nada
--filas 3 --columnas 4 --objetivo identidad $dir/nada
--filas 3 --columnas 3 --objetivo diagonal $dir/nada
--filas 3 --columnas 3 --tipo sistema $dir/nada
--filas 3 --columnas 3 --repite $dir/nada
--filas 1 --columnas 1 --cantidad 40 $dir/nada
--filas 3 --columnas 3 $dir/llena
--filas 3 --columnas 3 $dir/archivo
FIN
[ -e "$dir/nada" ] && falla "a refused request left $dir/nada"
[ "$(ls "$dir/llena")" = nota ] && [ "$(cat "$dir/llena/nota")" = antes ] || falla "a refused request touched a full folder"

"$generador" --help | grep -q "^Uso: opfilas-ejercicio" || falla "--help"
"$generador" --version | grep -q "^opfilas-ejercicio .* (generador 1)$" || falla "--version"

[ $fallos = 0 ] && echo "every exercise replays as written; bad requests write nothing"
exit $((fallos > 0))
