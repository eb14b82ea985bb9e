#!/usr/bin/env bash
# opfilas-ejercicio run as a teacher runs it: every reference solution it
# writes, replayed by the built program in its docente/ folder, gives
# esperado.txt byte for byte with status 0, and is graded correct by the
# built grader, alone and with its class in one run, by the commands of
# corrige.txt, and ficha.txt's opfilas-solucion writes its solution, which
# meets the goal and, for a system, ends with what its reduced form says
# of it; alumno/ holds the task and the data file alone; the same seed
# gives the same folders; a class of 30 with answers mixed from its
# exercises and another class's is graded each file on its own exercise; a
# bad request ends with status 2, one line on standard error and nothing
# written.
# A class written from a platform's sheet has an exercise per participant,
# and graded with the sheet, a student on another's exercise is incorrect.
# Usage: generador.sh GENERATOR PROGRAM GRADER SOLUTION SHEETS_DIR
set -u
generador=$(realpath "$1")
programa=$(realpath "$2")
corrige=$(realpath "$3")
solucion=$(realpath "$4")
hojas=$(realpath "$5")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

# The commands of a corrige.txt, the built grader in place of its name: the
# class's first, then this exercise's alone.
ordenes() { sed -n 's|^  opfilas-corrige |"$corrige" |p' "$1"; }

# Every docente/ under $1 replayed and graded; every alumno/ with its two
# files. $2 is a scratch folder, where the class's command of corrige.txt is
# run on every reference solution at once.
comprueba() {
    local clase=$1 aparte=$2 docente alumno salida estado archivos datos ejercicio escrita tipo dice orden=""
    mkdir -p "$aparte/entregas"
    while IFS= read -r docente <&3; do
        salida=$(cd "$docente" && "$programa" <respuestas.txt 2>&1 >salida.txt; echo "status $?")
        [ "$salida" = "status 0" ] || falla "$docente: $salida"
        cmp -s "$docente/salida.txt" "$docente/esperado.txt" || falla "$docente: the replay differs from esperado.txt"
        rm -f "$docente/salida.txt"
        # This exercise's answers alone, by its command: correct (status 0).
        mkdir "$docente/respuestas"
        cp "$docente/respuestas.txt" "$docente/respuestas/"
        salida=$(cd "$docente" && eval "$(ordenes corrige.txt | sed -n 2p)" 2>&1; echo "status $?")
        [[ "$salida" == *$'\nrespuestas.txt '*' correcto '*$'\nstatus 0' ]] ||
            falla "$docente: its reference solution graded: $salida"
        rm -r "$docente/respuestas"
        escrita=$(sed -n 's/^  opfilas-solucion //p' "$docente/ficha.txt")
        escrita=${escrita% > solucion.tex}
        if grep -q "solución desarrollada" "$docente/ficha.txt" || [ -n "$escrita" ]; then
            # shellcheck disable=SC2086
            salida=$(cd "$docente" && "$solucion" $escrita 2>&1 >"$aparte/solucion.tex"; echo "status $?")
            [ "$salida" = "status 0" ] || falla "$docente: ficha.txt's opfilas-solucion $escrita: $salida"
            grep -qxF '\noindent Meta alcanzada.' "$aparte/solucion.tex" || falla "$docente: the reference solution does not meet its goal"
            # A system's ends with what its reduced form says, as the sheet does.
            tipo=$(sed -n 's/^Tipo \(sistema-[a-z]*\), objetivo \([a-z]*\),.*/\1 \2/p' "$docente/ficha.txt")
            case $tipo in
            "") dice=Meta ;;
            *" escalonada" | *" triangular") dice="aún no dice la solución del sistema" ;;
            sistema-determinado*) dice="El sistema tiene una sola solución: " ;;
            sistema-indeterminado*) dice="El sistema tiene infinitas soluciones: " ;;
            sistema-incompatible*) dice="El sistema es incompatible: la fila " ;;
            esac
            tail -n 2 "$aparte/solucion.tex" | grep -qF "$dice" || falla "$docente ($tipo): the worked solution ends: $(tail -n 2 "$aparte/solucion.tex")"
            # The teacher's sheet says of the system what the worked solution says.
            if [ "${tipo##* }" = reducida ]; then
                # shellcheck disable=SC2086
                dice=$(cd "$docente" && "$solucion" --formato texto $escrita | sed -n '/^El sistema /,/^$/p' | tr -s '\n ' '  ')
                [ "$(sed -n '/^El sistema /,/^$/p' "$docente/ficha.txt" | tr -s '\n ' '  ')" = "$dice" ] ||
                    falla "$docente: ficha.txt does not say what the worked solution says: $dice"
            fi
        fi
        alumno=$(dirname "$docente")/alumno
        archivos=$(cd "$alumno" && ls | sort | tr '\n' ' ')
        datos=$(sed -n 2p "$docente/respuestas.txt")
        [ "$archivos" = "$(printf '%s\n' enunciado.txt "$datos" | sort | tr '\n' ' ')" ] ||
            falla "$alumno holds: $archivos"
        cmp -s "$alumno/$datos" "$docente/$datos" || falla "$alumno/$datos differs from the teacher's"
        # In the class's answers, a student named after the exercise: graded on it.
        ejercicio=$(basename "$(dirname "$docente")")
        [ -e "$clase/clave.csv" ] || ejercicio=$datos
        mkdir "$aparte/entregas/$ejercicio"
        cp "$docente/respuestas.txt" "$aparte/entregas/$ejercicio/"
        echo "correcto,$ejercicio,$ejercicio" >>"$aparte/esperado"
        [ -n "$orden" ] || orden=$(ordenes "$docente/corrige.txt" | sed -n 1p)
    done 3< <(find "$clase" -type d -name docente | sort)
    (cd "$aparte" && eval "$orden" --csv >notas.csv 2>errores) || falla "$clase: the class graded: $(cat "$aparte/errores")"
    tail -n +2 "$aparte/notas.csv" | tr -d '\r' | cut -d, -f2-4 | sort >"$aparte/hallado"
    sort "$aparte/esperado" | cmp -s - "$aparte/hallado" || falla "$clase: the class graded: $(cat "$aparte/notas.csv")"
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
    comprueba "$dir/caso-$n" "$dir/corrige-$n"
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
--filas 3 --columnas 5 --tipo sistema-indeterminado --objetivo escalonada --cantidad 2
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

# A folder's name that must be quoted: the commands of ficha.txt and
# corrige.txt, run as written, give the same exercise and grade it.
mkdir "$dir/e" "$dir/f"
(cd "$dir/e" && "$generador" --filas 3 --columnas 3 --semilla 5 "clase d'Ana" >/dev/null)
orden=$(sed -n 's|^  opfilas-ejercicio |"$generador" |p' "$dir/e/clase d'Ana/docente/ficha.txt")
(cd "$dir/f" && eval "$orden" >/dev/null)
diff -r "$dir/e/clase d'Ana" "$dir/f/clase d'Ana" >/dev/null || falla "the command of ficha.txt, run, gives another exercise"
comprueba "$dir/e/clase d'Ana" "$dir/e"

# A class of 30 graded in one run, its goal from clave.csv, the answers
# mixed: each exercise's reference solution in some student's folder, two
# that reach the goal and lose it, one that types its matrix at the
# keyboard, and one from another class (another seed): each file graded on
# the exercise whose data file (or matrix) its session types, the other
# class's on none.
c=$dir/mezcla
mkdir "$c"
(cd "$c" && "$generador" --filas 4 --columnas 4 --cantidad 30 --semilla 2026 clase >/dev/null &&
    "$generador" --filas 4 --columnas 4 --cantidad 30 --semilla 77 otra >/dev/null) || falla "the classes to mix"
e=$c/entregas
for k in $(seq 1 30); do
    ejercicio=$(printf 'ejercicio-%02d' $((k * 7 % 30 + 1)))
    mkdir -p "$e/alumno $k"
    cp "$c/clase/$ejercicio/docente/respuestas.txt" "$e/alumno $k/"
    echo "alumno $k/respuestas.txt,correcto,$ejercicio" >>"$c/esperado"
done
for v in 03 17; do
    mkdir "$e/pierde $v"
    { sed '$d' "$c/clase/ejercicio-$v/docente/respuestas.txt"; printf '1\n1\n2\n0\n'; } >"$e/pierde $v/r.txt"
    echo "pierde $v/r.txt,incorrecto,ejercicio-$v" >>"$c/esperado"
done
mkdir "$e/teclado"
referencia=$c/clase/ejercicio-11/docente/respuestas.txt
datos=$c/clase/ejercicio-11/docente/$(sed -n 2p "$referencia")
{ echo 1; tr ' ' '\n' <"$datos"; tail -n +3 "$referencia"; } >"$e/teclado/r.txt"
echo "teclado/r.txt,correcto,ejercicio-11" >>"$c/esperado"
mkdir "$e/otra clase"
cp "$c/otra/ejercicio-05/docente/respuestas.txt" "$e/otra clase/"
ajeno=$(sed -n 2p "$e/otra clase/respuestas.txt")
grep -qF ",$ajeno," "$c/clase/clave.csv" && falla "the other class's data file is named as one of this class's"
echo "otra clase/respuestas.txt,incorrecto," >>"$c/esperado"
(cd "$c" && "$corrige" --csv clase/ entregas/ >notas.csv 2>errores)
estado=$?
[ $estado = 1 ] || falla "the mixed class: status $estado, expected 1: $(cat "$c/errores")"
tail -n +2 "$c/notas.csv" | tr -d '\r' | cut -d, -f1,2,4 | sort >"$c/hallado"
sort "$c/esperado" | diff - "$c/hallado" >/dev/null || { falla "the mixed class, expected and graded:"; sort "$c/esperado" | diff - "$c/hallado"; }
grep -qF "otra clase/respuestas.txt,incorrecto,otra clase,,0,,,,0,0,ejercicio ajeno: «$ajeno» " "$c/notas.csv" ||
    falla "the other class's file: $(grep -F 'otra clase' "$c/notas.csv")"
grep -qF 'teclado/r.txt,correcto,teclado,ejercicio-11,' "$c/notas.csv" && grep -F 'teclado/r.txt' "$c/notas.csv" | grep -qF 'matriz tecleada' ||
    falla "the typed matrix: $(grep -F 'teclado' "$c/notas.csv")"
(cd "$c" && "$corrige" reducida clase/clave.csv entregas/ >tabla)
head -n 1 "$c/tabla" | grep -q '^archivo  *alumno  *ejercicio  *veredicto ' || falla "the table's header: $(head -n 1 "$c/tabla")"
tail -n 1 "$c/tabla" | grep -qxF 'Total: 34 archivos; correcto: 31, incorrecto: 3, error: 0' || falla "the table's summary: $(tail -n 1 "$c/tabla")"

# The command in ficha.txt gives the same folders again, run by sh as it is
# written, whatever the folder's name.
for clase in "clase de Dvořák" "clase d'Anna" -guion 'cuesta $5 `x` 100% "ya"'; do
    rm -rf "$dir/e" "$dir/f" && mkdir "$dir/e" "$dir/f"
    (cd "$dir/e" && "$generador" --filas 2 --columnas 3 -- "$clase" >/dev/null)
    orden=$(sed -n 's/^  opfilas-ejercicio /opfilas-ejercicio /p' "$dir/e/$clase/docente/ficha.txt")
    (cd "$dir/f" && PATH=$(dirname "$generador"):$PATH sh -c "$orden" >/dev/null)
    diff -r "$dir/e" "$dir/f" >/dev/null || falla "ficha.txt's command for «$clase» does not give the same folder: $orden"
done

# A class from each platform's sheet: an exercise for each participant, in
# a folder by their number, the key saying whose; the same sheet and seed,
# the same exercises, by the command of ficha.txt.
mkdir "$dir/hojas"
while read -r hoja numeros; do
    clase=$dir/hojas/${hoja%.*}
    "$generador" --filas 3 --columnas 3 --semilla 9 --hoja "$hojas/$hoja" "$clase" >"$dir/salida" 2>"$dir/errores" ||
        { falla "--hoja $hoja: $(cat "$dir/errores")"; continue; }
    hallados=$(cd "$clase" && ls -d ejercicio-* | sed 's/ejercicio-//' | sort | tr '\n' ' ')
    [ "$hallados" = "$numeros " ] || falla "--hoja $hoja: the exercises of $hallados, not of $numeros"
    [ "$(head -n 1 "$clase/clave.csv" | tr -d '\r')" = variante,archivo,semilla,generador,objetivo,matriz,participante,nombre ] ||
        falla "--hoja $hoja: the key's header: $(head -n 1 "$clase/clave.csv")"
    for n in $numeros; do
        grep -q ",$n,.*"$'\r'"\$" "$clase/clave.csv" || falla "--hoja $hoja: the key has no exercise of $n"
        grep -q "^Ejercicio [0-9]*, para .*$n" "$clase/ejercicio-$n/alumno/enunciado.txt" ||
            falla "--hoja $hoja: the task of $n: $(head -n 1 "$clase/ejercicio-$n/alumno/enunciado.txt")"
    done
    grep -qF -e "--hoja $hojas/$hoja " "$clase/ejercicio-$n/docente/ficha.txt" || falla "--hoja $hoja: ficha.txt's command"
    # The sheet's title as the task's, the version on a line of its own.
    [ "$(head -n 2 "$clase/ejercicio-$n/docente/ficha.txt" | tail -n 1)" = "$("$generador" --version)" ] &&
        [ "$(head -n 1 "$clase/ejercicio-$n/docente/ficha.txt")" = "$(head -n 1 "$clase/ejercicio-$n/alumno/enunciado.txt")" ] ||
        falla "--hoja $hoja: ficha.txt's first lines: $(head -n 2 "$clase/ejercicio-$n/docente/ficha.txt")"
    comprueba "$clase" "$dir/hojas/corrige-${hoja%.*}"
done <<'FIN'
moodle-es.csv 20001 20002 20003 20004
moodle-en.csv 10001 10002 10003 10004
moodle-es-excel.csv 20001 20002 20003 20004
moodle-es-unicode.txt 20001 20002 20003 20004
canvas.csv 3001 3002 3003 3099
canvas-es.csv 4001 4002
FIN
rm -rf "$dir/e" "$dir/f" && mkdir "$dir/e" "$dir/f"
(cd "$dir/e" && "$generador" --filas 2 --columnas 3 --hoja "$hojas/moodle-en.csv" clase >/dev/null)
orden=$(sed -n 's|^  opfilas-ejercicio |"$generador" |p' "$dir/e/clase/ejercicio-10001/docente/ficha.txt")
(cd "$dir/f" && eval "$orden" >/dev/null)
diff -r "$dir/e" "$dir/f" >/dev/null || falla "ficha.txt's command gives another class from the sheet: $orden"

# The class graded with its sheet, from Moodle's download: each student on
# their own exercise gets its grade, one on another's is incorrect, named;
# without the sheet, the two on the same exercise get a note.
c=$dir/hojas
e=$c/entregas
referencia() { echo "$c/moodle-es/ejercicio-$1/docente/respuestas.txt"; }
mkdir -p "$e/Álvaro Peña_20001_assignsubmission_file" "$e/beto ruiz_20002_assignsubmission_file" \
    "$e/Zoe Íñiguez_20004_assignsubmission_file"
cp "$(referencia 20001)" "$e/Álvaro Peña_20001_assignsubmission_file/respuestas.txt"
cp "$(referencia 20004)" "$e/beto ruiz_20002_assignsubmission_file/respuestas.txt"
cp "$(referencia 20004)" "$e/Zoe Íñiguez_20004_assignsubmission_file/r.txt"
(cd "$c" && "$corrige" - moodle-es/ entregas/ --hoja "$hojas/moodle-es.csv" >rellena.csv 2>errores)
estado=$?
[ $estado = 1 ] || falla "graded with the sheet: status $estado, expected 1: $(cat "$c/errores")"
grep -q '^Participante 20001,.*,"10,00","10,00",' "$c/rellena.csv" || falla "20001's row: $(grep 20001 "$c/rellena.csv")"
grep -q '^Participante 20002,.*,"0,00","10,00",.*ejercicio de otro participante: Zoe Íñiguez' "$c/rellena.csv" ||
    falla "20002 on 20004's exercise: $(grep 20002 "$c/rellena.csv")"
grep -q '^Participante 20004,.*,"10,00","10,00",' "$c/rellena.csv" || falla "20004's row: $(grep 20004 "$c/rellena.csv")"
(cd "$c" && "$corrige" --csv - moodle-es/ entregas/ >notas.csv 2>errores)
grep -F 'beto ruiz_20002' "$c/notas.csv" | grep -q ',correcto,.*mismo ejercicio que «Zoe Íñiguez_20004_assignsubmission_file/r.txt»' ||
    falla "without the sheet, beto's file: $(grep -F 'beto ruiz' "$c/notas.csv")"
grep -F 'Zoe Íñiguez_20004' "$c/notas.csv" | grep -q ',correcto,.*mismo ejercicio que «beto ruiz_20002_assignsubmission_file/respuestas.txt»' ||
    falla "without the sheet, Zoe's file: $(grep -F 'Zoe' "$c/notas.csv")"
grep -F 'Álvaro Peña_20001' "$c/notas.csv" | grep -q 'mismo ejercicio' && falla "Álvaro's file is noted: $(grep -F 'Álvaro' "$c/notas.csv")"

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
--filas 3 --columnas 3 --hoja $dir/archivo $dir/nada
--filas 3 --columnas 3 --hoja $dir/no-esta.csv $dir/nada
--filas 3 --columnas 3 --hoja $hojas/README.md $dir/nada
--filas 3 --columnas 3 --hoja $hojas/moodle-es.csv --cantidad 4 $dir/nada
FIN
[ -e "$dir/nada" ] && falla "a refused request left $dir/nada"
[ "$(ls "$dir/llena")" = nota ] && [ "$(cat "$dir/llena/nota")" = antes ] || falla "a refused request touched a full folder"

"$generador" --help | grep -q "^Uso: opfilas-ejercicio" || falla "--help"
"$generador" --version | grep -q "^opfilas-ejercicio .* (generador 2)$" || falla "--version"

[ $fallos = 0 ] && echo "every exercise replays as written; bad requests write nothing"
exit $((fallos > 0))
