#!/usr/bin/env bash
# opfilas-corrige on a class of 20 x 20 exercises as opfilas-ejercicio writes
# them, in a process whose address space is limited to 300 MB: one student
# hands in a 1 MiB file of row swaps, another types the data file's name in
# capitals, a third's folder is named as macOS writes it (accents
# decomposed). The whole table comes out, every file graded, its columns
# aligned on the screen.
# Usage: corrige_clase.sh GRADER GENERATOR
set -u
corrige=$1
genera=$2
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 is not installed: class grading test skipped"
    exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallo=0
falla() { echo "$1"; fallo=1; }

"$genera" --filas 20 --columnas 20 --cantidad 3 --semilla 7 "$dir/clase" >/dev/null || { echo "no class written"; exit 1; }
e=$dir/entregas
jose=$(printf 'Jose\xcc\x81')   # José, decomposed
mkdir -p "$e/ana" "$e/beto" "$e/carla" "$e/$jose"
cp "$dir/clase/ejercicio-01/docente/respuestas.txt" "$e/ana/r.txt"
sed '2s/.*/EJ-02-K6S.TXT/' "$dir/clase/ejercicio-02/docente/respuestas.txt" >"$e/beto/r.txt"
tercero=$(sed -n 2p "$dir/clase/ejercicio-03/docente/respuestas.txt")
python3 - "$e/carla/r.txt" "$tercero" <<'FIN'
import sys
inicio = "0\n" + sys.argv[2] + "\n"
open(sys.argv[1], "w").write(inicio + "3\n1\n2\n" * ((1024 * 1024 - len(inicio) - 2) // 6) + "0\n")
FIN
cp "$dir/clase/ejercicio-03/docente/respuestas.txt" "$e/$jose/r.txt"

salida=$( (ulimit -v 300000 && "$corrige" reducida "$dir/clase" "$e") 2>"$dir/error")
estado=$?
[ "$estado" = 1 ] || falla "status $estado, not 1 (one file incorrect): $(cat "$dir/error")"
[ -s "$dir/error" ] && falla "standard error: $(cat "$dir/error")"
# Every cell of the table, and each in its column on the screen; a reference solution's steps counted from its answers (codes 1
# and 3 take two answers, code 2 three), the goal met at its last.
printf '%s\n' "$salida" >"$dir/tabla"
python3 - "$e" "$jose" "$dir/tabla" <<'FIN' || falla "the table is not the expected one:
$salida"
import os, re, sys, unicodedata
entregas, jose, tabla = sys.argv[1:4]
def ancho(t):
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in t)
def pasos(archivo):
    r = open(archivo).read().split("\n")[2:]
    n = k = 0
    while r[k] != "0":
        k += {"1": 3, "2": 4, "3": 3}[r[k]]
        n += 1
    return str(n)
lineas = open(tabla, encoding="utf-8").read().split("\n")
# Cells have no two blanks in a row; the texts start, and the numbers end,
# where their heading does.
cabecera = lineas[0]
def celdas(linea):
    return re.split("  +", linea)
def columnas(linea):
    bordes, k = [], 0
    for celda in celdas(linea):
        k = linea.index(celda, k)
        bordes += [ancho(linea[:k]), ancho(linea[:k + len(celda)])]
        k += len(celda)
    return bordes
izquierda, derecha = columnas(cabecera)[0::2], columnas(cabecera)[1::2]
def correcto(alumno, ejercicio, nota=""):
    p = pasos(os.path.join(entregas, alumno, "r.txt"))
    return [alumno + "/r.txt", alumno, ejercicio, "correcto", p, p, "20 de 20", "0", "0"] + ([nota] if nota else [])
# As a Spanish reader sorts names: José after carla; the two on one
# exercise name each other.
esperadas = [
    correcto("ana", "ejercicio-01"),
    correcto("beto", "ejercicio-02", "nombre del archivo de datos con otras mayúsculas: «EJ-02-K6S.TXT» por «ej-02-k6s.txt»"),
    ["carla/r.txt", "carla", "ejercicio-03", "incorrecto", "174759", "—", "0 de 20", "0", "0",
     "no es escalonada: el pivote de la fila 2 no está a la derecha del de la fila 1; mismo ejercicio que «" + jose + "/r.txt»"],
    correcto(jose, "ejercicio-03", "mismo ejercicio que «carla/r.txt»"),
]
bien = len(lineas) == 8 and lineas[5:] == ["", "Total: 4 archivos; correcto: 3, incorrecto: 1, error: 0", ""]
for linea, esperada in zip(lineas[1:5], esperadas):
    if celdas(linea) != esperada:
        print("got     ", celdas(linea), "\nexpected", esperada)
        bien = False
    bordes = columnas(linea)
    for c in range(len(esperada)):
        if (bordes[2 * c] if c not in range(4, 9) else bordes[2 * c + 1]) != (izquierda[c] if c not in range(4, 9) else derecha[c]):
            print("column", c + 1, "not aligned on the screen:", linea)
            bien = False
sys.exit(0 if bien else 1)
FIN

exit $fallo
