#!/usr/bin/env bash
# The Windows zip, cross-compiled and packed here, and its program run under
# Wine: every whole-run case and the teachers' exercise give the same bytes
# and status as on Linux, a data file named with accents opens from answers
# in UTF-8 and in the ANSI code page, the system reads the program's version
# and icon, and in a terminal (tmux) a console of its own waits for Enter at
# the end while a shared or redirected one does not; the console in UTF-8
# and the files named in UTF-8 that the commands beside the program use.
# Skipped (77) where MinGW-w64, Wine or Python is missing.
# Usage: windows.sh SOURCE_DIR WORK_DIR LINUX_PROGRAM VERSION
set -u
fuente=$1
trabajo=$2
linux=$(realpath "$3")
version=$4
for orden in x86_64-w64-mingw32-g++-posix wine wineserver cpack python3; do
    if ! command -v $orden >/dev/null 2>&1; then
        echo "$orden is not installed: Windows test skipped"
        exit 77
    fi
done
mkdir -p "$trabajo"
trabajo=$(cd "$trabajo" && pwd)
# Wine takes its code pages from the locale: the ANSI one is then 1252.
export LC_ALL=C.UTF-8

# Everything the zip builds, then the zip itself, unpacked: its program is
# the one tested.
compilacion=$trabajo/compilacion
rm -rf "$trabajo/paquete" "$trabajo/zip"
if ! { cmake -S "$fuente" -B "$compilacion" -DCMAKE_TOOLCHAIN_FILE="$fuente/cmake/mingw-w64.cmake" \
        -DBUILD_TESTING=OFF && cmake --build "$compilacion" &&
        cpack -G ZIP --config "$compilacion/CPackConfig.cmake" -B "$trabajo/paquete" &&
        mkdir -p "$trabajo/zip" &&
        (cd "$trabajo/zip" && cmake -E tar xf "$trabajo/paquete/opfilas-$version-win64.zip"); } \
        >"$trabajo/compilacion.log" 2>&1; then
    cat "$trabajo/compilacion.log"
    exit 1
fi
programa=$trabajo/zip/opfilas-$version-win64/opfilas.exe
[ -f "$programa" ] || { echo "the zip has no opfilas-$version-win64/opfilas.exe"; exit 1; }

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

# The version and the icon, as the system reads them.
x86_64-w64-mingw32-g++-posix -std=c++20 -municode -static -o "$trabajo/recursos.exe" \
    "$fuente/tests/recursos.cpp" -lversion || exit 1
wine "$trabajo/recursos.exe" "$programa" 2>&1 | tr -d '\r' >"$trabajo/recursos.txt"
python3 "$fuente/cmake/icono.py" "$trabajo/icono.ico"
if ! cmp -s "$trabajo/icono.ico" "$fuente/cmake/opfilas.ico"; then
    fallos+=(icono)
    echo "cmake/opfilas.ico is not what cmake/icono.py draws: run the script again"
fi
comas=$(echo "$version" | awk -F. '{ printf "%d.%d.%d.%d", $1, $2, $3, $4 }')
for linea in "FILEVERSION $comas" "PRODUCTVERSION $comas" "FileVersion=$version" "ProductVersion=$version" \
    "ProductName=opfilas" "OriginalFilename=opfilas.exe" "CompanyName=Equipo de opfilas" \
    "icono 16x16, 32 bits" "icono 32x32, 32 bits" "icono 48x48, 32 bits"; do
    grep -qxF -- "$linea" "$trabajo/recursos.txt" || { fallos+=(recursos); echo "not in the resources: $linea"; }
done
grep -qx 'LegalCopyright=Copyright © [0-9]* Equipo de opfilas' "$trabajo/recursos.txt" ||
    { fallos+=(recursos); echo "no copyright line in the resources"; }
grep -qx 'FileDescription=..*' "$trabajo/recursos.txt" || { fallos+=(recursos); echo "no description in the resources"; }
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
        "$fuente/tests/ganchos.cpp" "$fuente/services/plataforma.cpp" || exit 1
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
else
    echo "tmux is not installed: the console's wait at the end not tested"
fi

if [ ${#fallos[@]} -gt 0 ]; then
    echo "under Wine, these fail: ${fallos[*]}"
    exit 1
fi
echo "under Wine: every whole-run case and the exercise give the Linux bytes, names with accents open," \
    "the version and icon are read, only a console of its own waits ($(stat -c %s "$programa") bytes of opfilas.exe)"
