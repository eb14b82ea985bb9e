#!/usr/bin/env bash
# The Windows build, cross-compiled here, run under Wine on every whole-run
# case and on the teachers' exercise: the same bytes and status as on Linux.
# The exercise generator's library is compiled too, to keep it portable.
# Skipped (77) where MinGW-w64 or Wine is missing.
# Usage: windows.sh SOURCE_DIR WORK_DIR
set -u
fuente=$1
trabajo=$2
for orden in x86_64-w64-mingw32-g++-posix wine wineserver; do
    if ! command -v $orden >/dev/null 2>&1; then
        echo "$orden is not installed: Windows test skipped"
        exit 77
    fi
done
mkdir -p "$trabajo"
trabajo=$(cd "$trabajo" && pwd)
if ! { cmake -S "$fuente" -B "$trabajo/compilacion" -DCMAKE_TOOLCHAIN_FILE="$fuente/cmake/mingw-w64.cmake" \
        -DBUILD_TESTING=OFF && cmake --build "$trabajo/compilacion" --target opfilas generador; } >"$trabajo/compilacion.log" 2>&1; then
    cat "$trabajo/compilacion.log"
    exit 1
fi
programa=$trabajo/compilacion/opfilas.exe

# Wine's own folder, made once here, and quiet: the program writes nothing on
# standard error, and the cases check that.
export WINEPREFIX=$trabajo/wine WINEDEBUG=-all
# One server for the whole test, kept alive: a server that exits when idle
# (as at the end of an earlier run of this test) resets the connection of a
# program starting just then.
para() { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; }
para
wine cmd /c exit >/dev/null 2>&1 # makes the folder, the first time
para
wineserver -p
trap para EXIT

fallos=()
for caso in "$fuente"/tests/casos/*/; do
    "$fuente/tests/dialogo.sh" "$caso" wine "$programa" >"$trabajo/caso.log" 2>&1 ||
        { fallos+=("$(basename "$caso")"); cat "$trabajo/caso.log"; }
done
"$fuente/tests/ejercicio.sh" "$fuente/examples/ejercicio" wine "$programa" >"$trabajo/caso.log" 2>&1 ||
    { fallos+=(ejercicio); cat "$trabajo/caso.log"; }
if [ ${#fallos[@]} -gt 0 ]; then
    echo "under Wine, these differ from Linux: ${fallos[*]}"
    exit 1
fi
echo "every whole-run case and the exercise give the same bytes under Wine ($(stat -c %s "$programa") bytes of opfilas.exe)"
