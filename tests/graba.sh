#!/usr/bin/env bash
# opfilas --graba: the session the same, and the file what it read, as it
# read it, so that it replays to the same session.
#   graba.sh caso CASE PROGRAM: one whole-run case, recorded and replayed.
#   graba.sh casos PROGRAM: lines cut by the menu's read, a last line
#     without its newline, answers never read, a file that cannot be written.
set -u
modo=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallo=0
falla() { echo "$*"; fallo=1; }

# corre NAME ARGS...: the program in $dir on the file NAME, its output in
# salida, errores and estado.
corre() {
    local entrada=$1
    shift
    (cd "$dir" && timeout 60 "$programa" "$@" <"$entrada" >salida 2>errores)
    estado=$?
}

if [ "$modo" = caso ]; then
    caso=$(cd "$2" && pwd) || exit 2
    programa=$(realpath "$3")
    for f in "$caso"/*; do
        case $(basename "$f") in esperado | estado) ;; *) cp "$f" "$dir/" ;; esac
    done
    corre tecleado --graba grabadas
    [ "$estado" = "$(cat "$caso/estado")" ] || falla "recorded: status $estado, expected $(cat "$caso/estado")"
    cmp -s "$dir/salida" "$caso/esperado" || falla "recorded: standard output differs from the case's"
    [ -s "$dir/errores" ] && falla "recorded: standard error: $(cat "$dir/errores")"
    cmp -s -n "$(wc -c <"$dir/grabadas")" "$dir/grabadas" "$caso/tecleado" ||
        falla "the recording is not what was typed:" "$(od -c "$dir/grabadas" | head -n 5)"
    # A session that met the end of its input read every byte of it.
    if grep -q 'Fin de la entrada' "$caso/esperado"; then
        cmp -s "$dir/grabadas" "$caso/tecleado" || falla "the session read all its input, the recording holds less"
    fi
    # Replayed, and recorded again: the same session, and nothing more read.
    mv "$dir/grabadas" "$dir/primera"
    corre primera --graba grabadas
    [ "$estado" = "$(cat "$caso/estado")" ] || falla "replayed: status $estado"
    cmp -s "$dir/salida" "$caso/esperado" || falla "replayed: standard output differs from the case's"
    cmp -s "$dir/grabadas" "$dir/primera" || falla "replayed: the second recording differs from the first"
    exit $fallo
fi

programa=$(realpath "$2")
printf '2 2\n1 2\n3 4\n' >"$dir/m.txt"

# What is typed, and what the recording must hold (printf formats).
while IFS='|' read -r tecleado grabado por; do
    printf "$tecleado" >"$dir/tecleado"
    printf "$grabado" >"$dir/esperada"
    corre tecleado --graba grabadas
    cmp -s "$dir/grabadas" "$dir/esperada" || falla "$por: recorded" "$(od -c "$dir/grabadas")"
    cp "$dir/salida" "$dir/grabando"
    corre tecleado
    cmp -s "$dir/salida" "$dir/grabando" || falla "$por: --graba changed standard output"
done <<'CASOS'
0\nm.txt\n0\n|0\nm.txt\n0\n|a session that ends by itself
0\nm.txt\n0\nsobra\n1\n|0\nm.txt\n0\n|answers after the end
0\nm.txt\n12345678901234567890\n0\n|0\nm.txt\n12345678901234567890\n0\n|a line longer than the menu's read
0\nm.txt\n3\n1\n2\n0|0\nm.txt\n3\n1\n2\n0|a last line without its newline
0\nm.txt\n3\n1\n2\n0\r\n|0\nm.txt\n3\n1\n2\n0\r\n|a carriage return
0\nm.txt\n1\n1\n1/\0002\n0\n|0\nm.txt\n1\n1\n1/\0002\n0\n|a NUL byte
0\nm.txt\n2\n2|0\nm.txt\n2\n2|the end of input in the middle of an operation
||no input at all
CASOS

# A name of any characters; standard output and status as without it.
printf '0\nm.txt\n3\n1\n2\n0\n' >"$dir/tecleado"
corre tecleado --graba "respuestas de Ñandú ✓.txt"
[ "$estado" = 0 ] && cmp -s "$dir/tecleado" "$dir/respuestas de Ñandú ✓.txt" || falla "a name with accents: status $estado"
corre tecleado --graba=grabadas
[ "$estado" = 0 ] && cmp -s "$dir/tecleado" "$dir/grabadas" || falla "--graba=ARCHIVO: status $estado"

# una-linea STATUS PATTERN: standard error is that one line.
una_linea() {
    [ "$estado" = "$1" ] || falla "$3: status $estado, expected $1"
    { [ "$(wc -l <"$dir/errores")" = 1 ] && grep -q "^opfilas: $2" "$dir/errores"; } ||
        falla "$3: standard error is not one line about $2:" "$(cat "$dir/errores")"
}

# A file that cannot be made: said at once, with no session.
corre tecleado --graba no-hay/grabadas
una_linea 2 'no se puede escribir «no-hay/grabadas»: ' "a folder that does not exist"
[ -s "$dir/salida" ] && falla "a file that cannot be made: a session ran"

# The answers file itself, or the transcript: refused, and left as it was.
cp "$dir/tecleado" "$dir/copia"
corre copia --graba copia
una_linea 2 '«copia» es la entrada o la salida' "the answers file itself"
cmp -s "$dir/copia" "$dir/tecleado" || falla "the answers file itself: it was changed"
(cd "$dir" && "$programa" --graba transcripcion <tecleado >transcripcion 2>errores)
estado=$?
una_linea 2 '«transcripcion» es la entrada o la salida' "the transcript"

# A file that fills up: the same session, then one line and status 2.
if [ -w /dev/full ]; then
    corre tecleado --graba /dev/full
    una_linea 2 'error al escribir las respuestas grabadas: ' "/dev/full"
    cp "$dir/salida" "$dir/llena"
    corre tecleado
    cmp -s "$dir/salida" "$dir/llena" || falla "/dev/full: the session differs"
fi

[ $fallo = 0 ] && echo "opfilas --graba records what the session read"
exit $fallo
