#!/usr/bin/env bash
# The Windows zip, cross-compiled and packed here, and its programs run
# under Wine: every whole-run case and the teachers' exercise give the same
# bytes and status as on Linux, a data file named with accents opens from
# answers in UTF-8 and in the ANSI code page; the grader, the worked solution
# and the exercise generator give the Linux bytes, files and status, with
# files and folders named in characters that no ANSI code page of Spanish
# has; the system reads every program's version and icon; and in a terminal
# (tmux) a console of its own waits for Enter at the end while a shared or
# redirected one does not, and the commands beside the program show their
# Spanish on the console as written. Each program's help, version and wrong
# options, and a teacher's week with the platform's sheet (the exercises
# from it, the filled sheet in each of its encodings, the feedback files, a
# worked solution in HTML) give the Linux bytes; --graba refuses the file
# that cmd gives the session as its input or output.
# Skipped (77) where MinGW-w64, Wine or Python is missing.
# Usage: windows.sh SOURCE_DIR WORK_DIR LINUX_PROGRAM VERSION LINUX_GRADER LINUX_SOLUTION LINUX_GENERATOR
set -u
fuente=$1
trabajo=$2
linux=$(realpath "$3")
version=$4
linuxCorrige=$(realpath "$5")
linuxSolucion=$(realpath "$6")
linuxEjercicio=$(realpath "$7")
for orden in x86_64-w64-mingw32-g++-posix wine wineserver cpack python3; do
    if ! command -v $orden >/dev/null 2>&1; then
        echo "$orden is not installed: Windows test skipped"
        exit 77
    fi
done
# Debian's Wine has no preloader to keep Windows' fixed addresses free, and
# its loader sits at 0x7d000000: the kernel puts the C heap anywhere in the
# gigabyte above it, and about once in 7,000 starts on the system's shared
# page at 0x7ffe0000; that program never starts (cmd says "Can't recognize").
# Without address randomization the heap starts just above the loader, every
# time: the whole test runs so, Wine's server and the terminal's included.
if [ -z "${OPFILAS_SIN_AZAR:-}" ]; then
    setarch "$(uname -m)" -R true 2>/dev/null && OPFILAS_SIN_AZAR=1 exec setarch "$(uname -m)" -R "$0" "$@"
    echo "setarch -R does not work here: a program under Wine may fail to start now and then"
fi
mkdir -p "$trabajo"
trabajo=$(cd "$trabajo" && pwd)
# Wine takes its code pages from the locale: the ANSI one is then 1252.
export LC_ALL=C.UTF-8

# Everything the zip builds, then the zip itself, unpacked: its program is
# the one tested.
compilacion=$trabajo/compilacion
rm -rf "$trabajo/paquete" "$trabajo/zip"
if ! { cmake -S "$fuente" -B "$compilacion" -DCMAKE_TOOLCHAIN_FILE="$fuente/cmake/mingw-w64.cmake" \
        -DBUILD_TESTING=OFF && cmake --build "$compilacion" -j "$(nproc 2>/dev/null || echo 2)" &&
        cpack -G ZIP --config "$compilacion/CPackConfig.cmake" -B "$trabajo/paquete" &&
        mkdir -p "$trabajo/zip" &&
        (cd "$trabajo/zip" && cmake -E tar xf "$trabajo/paquete/opfilas-$version-win64.zip"); } \
        >"$trabajo/compilacion.log" 2>&1; then
    cat "$trabajo/compilacion.log"
    exit 1
fi
zip=$trabajo/zip/opfilas-$version-win64
programas=(opfilas opfilas-corrige opfilas-solucion opfilas-ejercicio)
for exe in "${programas[@]}"; do
    [ -f "$zip/$exe.exe" ] || { echo "the zip has no opfilas-$version-win64/$exe.exe"; exit 1; }
done
for f in README.md doc/alumnos.md doc/docentes.md doc/desarrollo.md examples/ejemplo.txt; do
    [ -f "$zip/$f" ] || { echo "the zip has no opfilas-$version-win64/$f"; exit 1; }
done
programa=$zip/opfilas.exe

# Wine's own folder, made once here, and quiet: the program writes nothing on
# standard error, and the cases check that.
export WINEPREFIX=$trabajo/wine WINEDEBUG=-all
# One server for the whole test, kept alive: a server that exits when idle
# (as at the end of an earlier run of this test) resets the connection of a
# program starting just then.
socket="opfilas-windows-$$"
para() { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; }
limpia() { tmux -L "$socket" kill-server >/dev/null 2>&1; para; }
para
wine cmd /c exit >/dev/null 2>&1 # makes the folder, the first time
para
wineserver -p
trap limpia EXIT

fallos=()
for caso in "$fuente"/tests/casos/*/; do
    "$fuente/tests/dialogo.sh" "$caso" wine "$programa" >"$trabajo/caso.log" 2>&1 ||
        { fallos+=("$(basename "$caso")"); cat "$trabajo/caso.log"; }
done
"$fuente/tests/ejercicio.sh" "$fuente/examples/ejercicio" wine "$programa" >"$trabajo/caso.log" 2>&1 ||
    { fallos+=(ejercicio); cat "$trabajo/caso.log"; }

# The data file's name as an editor saves it, in UTF-8 or in the ANSI code
# page: the same session as the Linux program's on the UTF-8 answers.
acentos=$fuente/tests/casos/archivo-nombre-acentos
sesion() { # DIR PROGRAM... < answers: the transcript, then the status
    local dir=$1
    shift
    rm -rf "$dir" && mkdir -p "$dir" && cp "$acentos/año_física.txt" "$dir/"
    (cd "$dir" && "$@" >salida 2>&1; echo "estado $?" >>salida)
}
sesion "$trabajo/nombre-linux" "$linux" <"$acentos/tecleado"
sesion "$trabajo/nombre-utf8" wine "$programa" <"$acentos/tecleado"
iconv -f UTF-8 -t CP1252 "$acentos/tecleado" | sesion "$trabajo/nombre-ansi" wine "$programa"
for codigo in utf8 ansi; do
    if ! cmp -s "$trabajo/nombre-$codigo/salida" "$trabajo/nombre-linux/salida"; then
        fallos+=("nombre-$codigo")
        echo "answers naming año_física.txt in $codigo: not the Linux session (< Linux, > Wine)"
        diff <(cat -A "$trabajo/nombre-linux/salida") <(cat -A "$trabajo/nombre-$codigo/salida")
    fi
done

# The answers recorded by --graba under a name in no ANSI code page of
# Spanish, taken from the wide command line: the Linux session and file.
grabadas="respuestas de Dvořák.txt"
sesion "$trabajo/graba-linux" "$linux" --graba "$grabadas" <"$acentos/tecleado"
sesion "$trabajo/graba-wine" wine "$programa" --graba "$grabadas" <"$acentos/tecleado"
{ diff -r "$trabajo/graba-linux" "$trabajo/graba-wine" && cmp "$acentos/tecleado" "$trabajo/graba-wine/$grabadas"; } ||
    { fallos+=(graba); echo "opfilas.exe --graba «$grabadas»: not the Linux session and file"; }

# The commands beside the program, as a teacher or a student runs them: each
# run under Linux and under Wine in a copy of its folder of its own, the
# same standard output, standard error and status, and the same files left
# in its folder.
companeras=$trabajo/companeras
rm -rf "$companeras" && mkdir -p "$companeras"
iguales() { # NAME FOLDER LINUX_COMMAND WINDOWS_COMMAND ARGUMENT...
    local nombre=$1 carpeta=$2 enLinux=$3 enWindows=$4 lado
    shift 4
    for lado in linux wine; do
        rm -rf "${companeras:?}/$nombre-$lado" && cp -r "$carpeta" "$companeras/$nombre-$lado"
    done
    (cd "$companeras/$nombre-linux" && "$enLinux" "$@" >../"$nombre-linux.salida" 2>../"$nombre-linux.errores"
        echo "estado $?" >>../"$nombre-linux.errores")
    (cd "$companeras/$nombre-wine" && wine "$enWindows" "$@" >../"$nombre-wine.salida" 2>../"$nombre-wine.errores"
        echo "estado $?" >>../"$nombre-wine.errores")
    local que
    for que in salida errores; do
        if ! cmp -s "$companeras/$nombre-linux.$que" "$companeras/$nombre-wine.$que"; then
            fallos+=("$nombre")
            echo "$nombre: not the Linux $que (< Linux, > Wine)"
            diff <(cat -A "$companeras/$nombre-linux.$que") <(cat -A "$companeras/$nombre-wine.$que")
        fi
    done
    diff -r "$companeras/$nombre-linux" "$companeras/$nombre-wine" >/dev/null ||
        { fallos+=("$nombre-archivos"); echo "$nombre: not the files of Linux"; diff -r "$companeras/$nombre-linux" "$companeras/$nombre-wine"; }
}
ejemplo=$fuente/examples/ejercicio
iguales corrige-tabla "$ejemplo" "$linuxCorrige" "$zip/opfilas-corrige.exe" identidad matriz.txt respuestas.txt
iguales corrige-csv "$ejemplo" "$linuxCorrige" "$zip/opfilas-corrige.exe" --csv identidad matriz.txt respuestas.txt
iguales solucion-latex "$ejemplo" "$linuxSolucion" "$zip/opfilas-solucion.exe" --formato latex respuestas.txt
iguales solucion-texto "$ejemplo" "$linuxSolucion" "$zip/opfilas-solucion.exe" --formato texto respuestas.txt
mkdir -p "$companeras/vacia"
iguales ejercicio "$companeras/vacia" "$linuxEjercicio" "$zip/opfilas-ejercicio.exe" --filas 3 --columnas 3 \
    --semilla 5 "clase de Dvořák"
[ -f "$companeras/ejercicio-wine/clase de Dvořák/docente/ficha.txt" ] ||
    { fallos+=(ejercicio); echo "opfilas-ejercicio.exe wrote no ficha.txt in «clase de Dvořák»"; }
# Names from a platform's download and from the command line: ñ and accents
# (in Windows-1252) and ř (in no ANSI code page of Spanish); a data file
# named with accents in the answers.
nombres=$companeras/nombres
mkdir -p "$nombres/entregas/Muñoz Pérez" "$nombres/entregas/Dvořák"
cp "$ejemplo/matriz.txt" "$nombres/matriz ñ.txt"
cp "$ejemplo/respuestas.txt" "$nombres/entregas/Muñoz Pérez/respuestas-año.txt"
printf '0\nmatriz.txt\n100\n' >"$nombres/entregas/Dvořák/řešení.txt"
cp "$acentos/año_física.txt" "$nombres/"
cp "$acentos/tecleado" "$nombres/respuestas-ř.txt"
iguales corrige-carpetas "$nombres" "$linuxCorrige" "$zip/opfilas-corrige.exe" identidad "matriz ñ.txt" entregas
iguales corrige-archivo "$nombres" "$linuxCorrige" "$zip/opfilas-corrige.exe" --csv identidad "matriz ñ.txt" \
    "entregas/Dvořák/řešení.txt"
iguales solucion-nombres "$nombres" "$linuxSolucion" "$zip/opfilas-solucion.exe" --formato texto "respuestas-ř.txt"
grep -qF "Dvořák/řešení.txt" "$companeras/corrige-carpetas-wine.salida" ||
    { fallos+=(corrige-carpetas); echo "no Dvořák/řešení.txt in the table"; }
# The data file named in Windows-1252 in the answers, as the program opens it.
iconv -f UTF-8 -t CP1252 "$acentos/tecleado" >"$nombres/respuestas-1252.txt"
(cd "$nombres" && wine "$zip/opfilas-solucion.exe" --formato texto respuestas-1252.txt >/dev/null 2>&1) ||
    { fallos+=(solucion-1252); echo "opfilas-solucion.exe: answers naming año_física.txt in Windows-1252 did not open it"; }

# What a class meets first: each program's help, version and wrong options.
declare -A enLinux=([opfilas]=$linux [opfilas-corrige]=$linuxCorrige [opfilas-solucion]=$linuxSolucion
    [opfilas-ejercicio]=$linuxEjercicio)
for exe in "${programas[@]}"; do
    for opciones in --help --version --versión "--bogus --help" "--help --help" "--version extra"; do
        [ "$exe$opciones" = opfilas--help ] && continue
        # shellcheck disable=SC2086
        iguales "$exe${opciones// /}" "$companeras/vacia" "${enLinux[$exe]}" "$zip/$exe.exe" $opciones
    done
done
# The program's help points to the guides in the zip: Windows has no man.
manualEnWindows="El manual: README.md y las guías de la carpeta doc, junto a opfilas.exe."
"$linux" --help | sed "\$s/.*/$manualEnWindows/" >"$companeras/ayuda-esperada"
wine "$zip/opfilas.exe" --help >"$companeras/ayuda-wine" 2>&1 || fallos+=(ayuda)
cmp -s "$companeras/ayuda-esperada" "$companeras/ayuda-wine" ||
    { fallos+=(ayuda); echo "opfilas.exe --help: not Linux's help with the guides for the manual"; diff "$companeras/ayuda-esperada" "$companeras/ayuda-wine"; }
for guia in README.md doc/alumnos.md doc/docentes.md; do
    [ -f "$zip/$guia" ] || { fallos+=(guias); echo "the zip has no $guia, which opfilas.exe --help names"; }
done
# A teacher's week with the platform, in folders named with ñ and accents:
# the exercises from the sheet, the submissions graded into the sheet (in
# each of its encodings) with the feedback files, a worked solution in HTML.
curso=$companeras/curso
mkdir -p "$curso" && cp "$fuente/tests/campus/moodle-es.csv" "$curso/calificaciones ñ.csv"
iguales hoja-ejercicios "$curso" "$linuxEjercicio" "$zip/opfilas-ejercicio.exe" --filas 3 --columnas 3 --semilla 9 \
    --hoja "calificaciones ñ.csv" "Álgebra año"
semana=$companeras/semana
clase=$semana/Álgebra\ año
rm -rf "$semana" && cp -r "$companeras/hoja-ejercicios-linux" "$semana" &&
    cp "$fuente/tests/campus/moodle-es-excel.csv" "$fuente/tests/campus/moodle-es-unicode.txt" "$semana/"
entrega() { # FOLDER FILE NUMBER: the reference answers of NUMBER's exercise, handed in
    mkdir -p "$semana/entregas/$1" && cp "$clase/ejercicio-$3/docente/respuestas.txt" "$semana/entregas/$1/$2"
}
entrega "Álvaro Peña_20001_assignsubmission_file" respuestas.txt 20001
entrega "beto ruiz_20002_assignsubmission_file" respuestas.txt 20004
entrega "Zoe Íñiguez_20004_assignsubmission_file" "respuestas ñ.txt" 20004
iguales hoja-rellena "$semana" "$linuxCorrige" "$zip/opfilas-corrige.exe" --parcial - "Álgebra año" entregas \
    --hoja "calificaciones ñ.csv" --retroalimentacion "Retroalimentación Ñandú"
for hoja in moodle-es-excel.csv moodle-es-unicode.txt; do
    iguales "hoja-${hoja%.*}" "$semana" "$linuxCorrige" "$zip/opfilas-corrige.exe" - "Álgebra año/" entregas/ --hoja "$hoja"
done
{ grep -q '^Participante 20001,.*,"10,00","10,00",' "$companeras/hoja-rellena-wine.salida" &&
    [ -s "$companeras/hoja-rellena-wine/Retroalimentación Ñandú/Zoe Íñiguez_20004_assignsubmission_file/opfilas.html" ]; } ||
    { fallos+=(hoja-rellena); echo "opfilas-corrige.exe --hoja: no grade for 20001 or no feedback for Zoe"; }
practica=$companeras/práctica
rm -rf "$practica" && mkdir -p "$practica" && cp "$clase/ejercicio-20001/alumno/"*.txt "$practica/" &&
    cp "$clase/ejercicio-20001/docente/respuestas.txt" "$practica/respuestas de Peña.txt"
iguales solucion-html "$practica" "$linuxSolucion" "$zip/opfilas-solucion.exe" --formato html "respuestas de Peña.txt"
grep -q "<html" "$companeras/solucion-html-wine.salida" || { fallos+=(solucion-html); echo "opfilas-solucion.exe --formato html: no page"; }
# --graba refuses the very file that cmd gives the session as its input or
# output, with the Linux line and status, and the answers are kept.
grabaMisma() { # NAME INPUT OUTPUT: opfilas.exe --graba «respuestas ñ.txt» under cmd and on Linux
    local dir=$companeras/$1 lado
    for lado in linux wine; do
        rm -rf "$dir-$lado" && mkdir -p "$dir-$lado" && cp "$acentos/año_física.txt" "$acentos/tecleado" "$dir-$lado/" &&
            cp "$acentos/tecleado" "$dir-$lado/respuestas ñ.txt"
    done
    cp "$programa" "$dir-wine/"
    (cd "$dir-linux" && "$linux" --graba "respuestas ñ.txt" <"$2" >"$3" 2>errores; echo "estado $?" >>errores)
    # Each word apart, so that Wine quotes only the names for cmd.
    (cd "$dir-wine" && wine cmd /c opfilas.exe --graba "respuestas ñ.txt" "<" "$2" ">" "$3" "2>" errores
        echo "estado $?" >>errores)
    rm "$dir-wine/opfilas.exe"
    { diff -r "$dir-linux" "$dir-wine" && grep -q "^estado 2$" "$dir-wine/errores" &&
        { [ "$2" != "respuestas ñ.txt" ] || cmp "$acentos/tecleado" "$dir-wine/$2"; }; } ||
        { fallos+=("$1"); echo "opfilas.exe --graba «respuestas ñ.txt» <$2 >$3 under cmd: not refused as on Linux"; }
}
grabaMisma graba-entrada "respuestas ñ.txt" salida
grabaMisma graba-salida tecleado "respuestas ñ.txt"

# The version and the icon of every program, as the system reads them.
x86_64-w64-mingw32-g++-posix -std=c++20 -municode -static -o "$trabajo/recursos.exe" \
    "$fuente/tests/recursos.cpp" -lversion || exit 1
rutas=()
for exe in "${programas[@]}"; do rutas+=("$zip/$exe.exe"); done
wine "$trabajo/recursos.exe" "${rutas[@]}" 2>&1 | tr -d '\r' >"$trabajo/recursos.txt"
python3 "$fuente/cmake/icono.py" "$trabajo/icono.ico"
if ! cmp -s "$trabajo/icono.ico" "$fuente/cmake/opfilas.ico"; then
    fallos+=(icono)
    echo "cmake/opfilas.ico is not what cmake/icono.py draws: run the script again"
fi
comas=$(echo "$version" | awk -F. '{ printf "%d.%d.%d.%d", $1, $2, $3, $4 }')
for exe in "${programas[@]}"; do
    for linea in "FILEVERSION $comas" "PRODUCTVERSION $comas" "FileVersion=$version" "ProductVersion=$version" \
        "ProductName=opfilas" "InternalName=$exe" "OriginalFilename=$exe.exe" "CompanyName=Equipo de opfilas" \
        "icono 16x16, 32 bits" "icono 32x32, 32 bits" "icono 48x48, 32 bits"; do
        grep -qxF -- "$exe.exe: $linea" "$trabajo/recursos.txt" ||
            { fallos+=(recursos); echo "not in the resources: $exe.exe: $linea"; }
    done
    grep -qx "$exe.exe: LegalCopyright=Copyright © [0-9]* Equipo de opfilas" "$trabajo/recursos.txt" ||
        { fallos+=(recursos); echo "no copyright line in the resources of $exe.exe"; }
    grep -qx "$exe.exe: FileDescription=..*" "$trabajo/recursos.txt" ||
        { fallos+=(recursos); echo "no description in the resources of $exe.exe"; }
done
# Each its own description, its accents as written.
[ "$(grep -c ": FileDescription=" "$trabajo/recursos.txt")" = "$(grep ": FileDescription=" "$trabajo/recursos.txt" |
    cut -d= -f2- | sort -u | wc -l)" ] || { fallos+=(recursos); echo "two programs with the same description"; }
grep -qxF "opfilas-solucion.exe: FileDescription=Solución escrita de una sesión de opfilas" "$trabajo/recursos.txt" ||
    { fallos+=(recursos); echo "the description of opfilas-solucion.exe is not as written"; }
[[ " ${fallos[*]} " == *" recursos "* ]] && cat "$trabajo/recursos.txt"

# In a terminal, Wine's console stands for a window: one of the program's own
# waits for Enter at the end; one shared with cmd, or with the input
# redirected, does not. (With the output redirected, Wine's console drops
# keys typed at it now and then: that case is left to the unit test.)
consola() { # NAME COMMAND [FILE...]: the command in a window of its own, in
    # a fresh folder holding the program, the data file and the files given
    ventana=$1
    rm -rf "$trabajo/$1" && mkdir -p "$trabajo/$1" &&
        cp "$acentos/año_física.txt" "$programa" "${@:3}" "$trabajo/$1/"
    tmux -L "$socket" -f /dev/null new-session -d -s "$1" -x 100 -y 60 -c "$trabajo/$1" \
        "$2; echo \"estado=\$?\"; sleep 600"
}
pantalla() { tmux -L "$socket" capture-pane -t "$ventana" -p -J -S -200; }
# Waits until the screen holds the text (a fixed string, without the blanks
# that end a line); Wine is slow to start.
espera() {
    local k
    for k in $(seq 1200); do
        pantalla | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "$ventana: not on the screen: \"$1\""
    pantalla
    return 1
}
intro() { tmux -L "$socket" send-keys -t "$ventana" Enter; }
teclea() { tmux -L "$socket" send-keys -t "$ventana" -l -- "$1" && intro; }
# The session of archivo-nombre-acentos, typed.
responde() { espera " 1/0  1 ?" && teclea 0 && espera " Nombre del archivo de datos :" &&
    teclea año_física.txt && espera "-1, 0, ..., 3  ?" && teclea 200; }
aviso="Pulse Intro para cerrar esta ventana."
sinAviso() { # the run ended by itself, asking for nothing
    espera "estado=0" || return 1
    ! pantalla | grep -qF "$aviso" || { echo "$ventana: asked for Enter"; pantalla; return 1; }
}
if command -v tmux >/dev/null 2>&1; then
    x86_64-w64-mingw32-g++-posix -std=c++20 -static -I"$fuente" -o "$trabajo/ganchos.exe" \
        "$fuente/tests/ganchos.cpp" "$fuente/services/plataforma.cpp" "$fuente/services/utf8.cpp" || exit 1
    consola propia "wine ./opfilas.exe"
    { responde && espera "  3/2  -1/2" && espera "$aviso" &&
        { ! pantalla | grep -qF "estado=" || { echo "propia: ended without waiting"; false; }; } &&
        intro && espera "estado=0"; } || fallos+=(consola-propia)
    consola compartida "wine cmd /c opfilas.exe"
    { responde && espera "  3/2  -1/2" && sinAviso; } || fallos+=(consola-compartida)
    consola entrada "wine ./opfilas.exe <'$acentos/tecleado'"
    { espera "  3/2  -1/2" && sinAviso; } || fallos+=(consola-entrada-redirigida)
    # The commands beside the program: UTF-8 on the console, the shell's code
    # page given back after, files named in UTF-8.
    consola ganchos "wine cmd /c 'ganchos.exe & ganchos.exe'" "$trabajo/ganchos.exe"
    { espera "estado=0" && [ "$(pantalla | grep -c "F₁ → F₁ + 8F₂: leído, escrito$")" = 2 ] &&
        [ "$(pantalla | grep "^página " | sort -u | wc -l)" = 1 ] && ! pantalla | grep -q "^página 65001;" &&
        [ -f "$trabajo/ganchos/niño_escrito.txt" ]; } || { fallos+=(consola-utf8); pantalla; }
    # The commands beside the program on a console shared with cmd: their
    # Spanish, subscripts and arrows as written, the data file named in the
    # answers found though the input is the console.
    consola ordenes "wine cmd /c 'opfilas-solucion.exe --formato texto respuestas.txt & \
opfilas-solucion.exe --formato texto respuestas-ř.txt & opfilas-corrige.exe identidad matriz.txt respuestas-ř.txt & \
opfilas-ejercicio.exe --filas 2 --columnas 2 .'" "$zip/opfilas-solucion.exe" "$zip/opfilas-corrige.exe" \
        "$zip/opfilas-ejercicio.exe" "$ejemplo/matriz.txt" "$ejemplo/respuestas.txt" "$nombres/respuestas-ř.txt"
    enPantalla() { # TEXT...: each on the screen
        local texto
        for texto in "$@"; do
            pantalla | grep -qF -- "$texto" || { echo "$ventana: not on the screen: \"$texto\""; return 1; }
        done
    }
    { espera "estado=" && enPantalla "F₁ ↔ F₃" "F₂ → F₂ − F₁" "Solución: año_física.txt" "  3/2  -1/2" \
        "respuestas-ř.txt" "atajo: código" "opfilas-ejercicio: la carpeta «.» ya existe y no está vacía"; } ||
        { fallos+=(consola-companeras); pantalla; }
else
    echo "tmux is not installed: the console's wait at the end not tested"
fi

if [ ${#fallos[@]} -gt 0 ]; then
    echo "under Wine, these fail: $(printf '%s\n' "${fallos[@]}" | awk '!visto[$0]++' | tr '\n' ' ')"
    exit 1
fi
tamanos=""
for exe in "${programas[@]}"; do tamanos+="${tamanos:+, }$(stat -c %s "$zip/$exe.exe") bytes of $exe.exe"; done
echo "under Wine: every whole-run case and the exercise give the Linux bytes, names with accents open," \
    "the commands beside the program give the Linux bytes and files, every version and icon is read," \
    "only a console of its own waits ($tamanos)"
