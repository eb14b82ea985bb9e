#!/usr/bin/env bash
# opfilas-corrige as a teacher runs it, on real files: a bulk download's
# folders with correct paths, shortcuts, a goal lost, a cut download, a
# typed matrix, an overflow, the encodings of editors and shells, and files
# that cannot be graded beside the rest. The table and the CSV (read back by
# python3's csv module) must give the same verdicts; usage errors give 2
# and one line on standard error.
# Usage: corrige.sh GRADER EXERCISE_DIR VERSION
set -u
corrige=$1
ejercicio=$2
version=$3
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 is not installed: grader test skipped"
    exit 77
fi

dir=$(mktemp -d)
trap 'chmod -R u+rwx "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
cp "$ejercicio/matriz.txt" "$dir/matriz.txt"
e=$dir/entregas
mkdir -p "$e"/{Ana,Beto,Carla,Dario,Elena,Fede,Gabi,Hugo,Ines,Juan,Kiko,Luis} "$e/María José/entrega/intento 1"
solucion=$(cat "$ejercicio/respuestas.txt")          # ends with its code 0
sin0=${solucion%$'\n'0}                                  # the same, without it
pasos=${sin0#0$'\n'matriz.txt$'\n'}                      # its row operations alone

cp "$ejercicio/respuestas.txt" "$e/Ana/respuestas.txt"
printf '0\nmatriz.txt\n2\n1\n-2\n3\n2\n2\n-1\n3\n2\n2\n-3\n1\n2\n1\n1\n2\n1\n2\n-1\n3\n1\n3\n3\n2\n3\n0\n' >"$e/Beto/otro-camino.txt"
printf '0\nmatriz.txt\n1\n2\n7\n-1\n%s\n0\n' "$pasos" >"$e/Carla/deshace.txt"
printf '0\nmatriz.txt\n100\n' >"$e/Dario/atajo.txt"
printf '%s\n100\n' "$sin0" >"$e/Elena/comprueba.txt"
printf '%s\n1\n1\n2\n0\n' "$sin0" >"$e/Fede/perdida.txt"
printf '%s\n' "$sin0" >"$e/Gabi/descarga.txt"
printf '1\n3\n3\n2\n1\n1\n1\n3\n2\n1\n0\n1\n%s\n0\n' "$pasos" >"$e/Hugo/tecleada.txt"
printf '0\nmatriz.txt\n1\n1\n65536\n1\n1\n65536\n0\n' >"$e/Ines/desborda.txt"
printf '\xEF\xBB\xBF%s\n' "$solucion" >"$e/Juan/bom.txt"
python3 -c 'import sys; sys.stdout.buffer.write(open(sys.argv[1], encoding="utf-8").read().replace("\n", "\r\n").encode("utf-16"))' \
    "$ejercicio/respuestas.txt" >"$e/Juan/powershell.txt"
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >"$e/Kiko/foto.png"
ln -s no-esta.txt "$e/Kiko/roto.txt"
printf '0\nmi_matriz.txt\n%s\n0\n' "$pasos" >"$e/Luis/nombre-propio.txt"
cp "$ejercicio/respuestas.txt" "$e/María José/entrega/intento 1/r.txt"
if [ "$(id -u)" != 0 ]; then # root reads anything
    cp "$ejercicio/respuestas.txt" "$e/Kiko/cerrado.txt"
    chmod 000 "$e/Kiko/cerrado.txt"
fi

fallo=0
falla() { echo "$1"; fallo=1; }

# What each file must give: verdict, and a note it must carry.
esperado=$dir/esperado
cat >"$esperado" <<'FIN'
Ana/respuestas.txt	correcto	
Beto/otro-camino.txt	correcto	
Carla/deshace.txt	correcto	
Dario/atajo.txt	incorrecto	atajo: código 100 (en el paso 1)
Elena/comprueba.txt	correcto	comprobó con 100
Fede/perdida.txt	incorrecto	alcanzado en el paso 7 y perdido en el paso 8
Gabi/descarga.txt	correcto	sin código 0
Hugo/tecleada.txt	incorrecto	otra matriz: la entrada (3,3) es 1, no 0
Ines/desborda.txt	incorrecto	desbordamiento en el paso 2
Juan/bom.txt	correcto	marca BOM de UTF-8 quitada
Juan/powershell.txt	correcto	convertido de UTF-16 LE
Kiko/foto.png	error	es una imagen PNG
Kiko/roto.txt	error	enlace roto
Luis/nombre-propio.txt	correcto	
María José/entrega/intento 1/r.txt	correcto	
FIN
[ "$(id -u)" != 0 ] && printf 'Kiko/cerrado.txt\terror\tsin permiso de lectura\n' >>"$esperado"

# The table's verdicts, read at the columns its header gives (in code
# points), and the CSV's, must both be the expected ones.
comprueba() { # ESPERADO TABLA CSV DELIMITADOR
    python3 - "$@" <<'FIN'
import csv, sys
esperado, tabla, csvs, delim = sys.argv[1:5]
filas = [l.rstrip("\n").split("\t") for l in open(esperado, encoding="utf-8")]
lineas = open(tabla, encoding="utf-8").read().split("\n")
cab = lineas[0]
col = {c: cab.index(c) for c in ("archivo", "alumno", "veredicto", "pasos", "notas")}
deTabla = {}
for l in lineas[1:]:
    if not l:
        break
    deTabla[l[:col["alumno"]].strip()] = (l[col["alumno"]:col["veredicto"]].strip(),
                                         l[col["veredicto"]:col["pasos"]].strip(), l[col["notas"]:])
texto = open(csvs, encoding="utf-8-sig", newline="").read()
registros = list(csv.DictReader(texto.splitlines(True), delimiter=delim))
deCsv = {r["archivo"]: r for r in registros}
mal = 0
def falla(m):
    global mal
    print(m); mal = 1
if list(registros[0].keys())[:2] != ["archivo", "veredicto"]:
    falla("CSV header: %s" % list(registros[0].keys()))
if len(deTabla) != len(filas) or len(deCsv) != len(filas):
    falla("%d files expected, %d in the table, %d in the CSV" % (len(filas), len(deTabla), len(deCsv)))
for archivo, veredicto, nota in filas:
    alumno = archivo.split("/")[0]
    t = deTabla.get(archivo)
    c = deCsv.get(archivo)
    if t is None or c is None:
        falla("%s: missing from the table or the CSV" % archivo); continue
    if t[1] != veredicto or c["veredicto"] != veredicto:
        falla("%s: %s expected, table %s, CSV %s" % (archivo, veredicto, t[1], c["veredicto"]))
    if t[0] != alumno or c["alumno"] != alumno:
        falla("%s: student %s expected, table %s, CSV %s" % (archivo, alumno, t[0], c["alumno"]))
    if nota and (nota not in t[2].split("; ") or nota not in c["notas"].split("; ")):
        falla("%s: note «%s» expected, table «%s», CSV «%s»" % (archivo, nota, t[2], c["notas"]))
    if veredicto != "error" and not c["pasos"].isdigit():
        falla("%s: steps «%s» in the CSV" % (archivo, c["pasos"]))
orden = [(r["alumno"], r["archivo"]) for r in registros]
if orden != sorted(orden):
    falla("not sorted by student, then file: %s" % orden)
sys.exit(mal)
FIN
}

cd "$dir" || exit 2
"$corrige" identidad matriz.txt entregas >tabla 2>errores
estado=$?
[ "$estado" = 1 ] || falla "table: exit status $estado, expected 1"
[ -s errores ] && { falla "table: standard error not empty:"; cat errores; }
"$corrige" --csv identidad matriz.txt entregas >notas.csv
"$corrige" --excel identidad matriz.txt entregas >notas-excel.csv
comprueba "$esperado" tabla notas.csv , || { falla "the table and the CSV:"; cat tabla; }
comprueba "$esperado" tabla notas-excel.csv ';' || falla "the table and Excel's CSV"
[ "$(head -c 3 notas-excel.csv | od -An -tx1 | tr -d ' ')" = efbbbf ] || falla "Excel's CSV without its mark"
grep -qF $'\r\n' notas.csv || falla "the CSV's records do not end in CRLF"
tail -n 1 tabla | grep -qxF "Total: $(wc -l <"$esperado") archivos; correcto: 9, incorrecto: 4, error: $(($(wc -l <"$esperado") - 13))" ||
    falla "summary: $(tail -n 1 tabla)"

# The options change the verdicts they are about, and only those.
sed -e 's|^\(Dario/atajo.txt\)\tincorrecto\t.*|\1\tcorrecto\tatajo: código 100 (en el paso 1), permitido|' "$esperado" >esperado-atajos
"$corrige" --permite-atajos identidad matriz.txt entregas >tabla-atajos
"$corrige" --permite-atajos --csv identidad matriz.txt entregas >atajos.csv
comprueba esperado-atajos tabla-atajos atajos.csv , || falla "with --permite-atajos"
sed -e 's|^\(Gabi/descarga.txt\)\tcorrecto\t|\1\tincorrecto\t|' "$esperado" >esperado-estricto
"$corrige" --estricto identidad matriz.txt entregas >tabla-estricto
"$corrige" --estricto --csv identidad matriz.txt entregas >estricto.csv
comprueba esperado-estricto tabla-estricto estricto.csv , || falla "with --estricto"

# Every file correct: status 0; one file given directly has no student.
"$corrige" identidad matriz.txt entregas/Ana entregas/Beto/otro-camino.txt >dos || falla "two correct files: status $?"
grep -q '^entregas/Ana/respuestas.txt  *correcto' dos || { falla "a file given by its folder:"; cat dos; }
grep -q '^entregas/Beto/otro-camino.txt  *correcto' dos || { falla "a file given directly:"; cat dos; }

# The detail: each step in the usual notation.
"$corrige" --detalle identidad matriz.txt entregas/Ana >detalle
grep -qxF '   1. F₁ ↔ F₃' detalle && grep -qxF '   7. F₂ → F₂ − F₃' detalle || { falla "the detail:"; cat detalle; }

# A single exercise's folder, as the generator leaves it: a class of one,
# where the name typed must be its data file's.
mkdir -p uno/docente
cp matriz.txt "$ejercicio/respuestas.txt" uno/docente/
"$corrige" identidad uno entregas/Ana entregas/Luis >uno.txt
grep -q '^entregas/Ana/respuestas.txt  *matriz.txt  *correcto ' uno.txt &&
    grep -q '^entregas/Luis/nombre-propio.txt  *—  *incorrecto .*ejercicio ajeno: «mi_matriz.txt»' uno.txt ||
    { falla "a single exercise's folder:"; cat uno.txt; }

# Usage errors: status 2, nothing on standard output, one line on standard error.
printf '3 3\n1 2 3\n2 4 6\n1 1 1\n' >singular.txt
mkdir vacia
uso() { # ARGS...
    "$corrige" "$@" >salida 2>errores
    local e=$?
    if [ $e != 2 ] || [ -s salida ] || [ "$(wc -l <errores)" != 1 ] || ! grep -q '^opfilas-corrige: ' errores; then
        falla "$*: status $e, expected 2 and one line on standard error:"
        cat salida errores
    fi
}
uso diagonal matriz.txt entregas
uso --todo identidad matriz.txt entregas
uso identidad
uso identidad no-esta.txt entregas
uso identidad entregas/Ana/respuestas.txt entregas
uso identidad singular.txt entregas
uso identidad matriz.txt vacia
uso identidad matriz.txt
uso - matriz.txt entregas
uso - uno entregas
uso uno entregas
uso vacia entregas
uso identidad vacia/clave.csv entregas

"$corrige" --help | head -n 1 | grep -q '^Uso: opfilas-corrige' || falla "--help"
[ "$("$corrige" --version)" = "opfilas-corrige $version" ] || falla "--version: $("$corrige" --version)"
if [ -w /dev/full ]; then
    "$corrige" identidad matriz.txt entregas/Ana >/dev/full 2>errores
    e=$?
    [ $e = 2 ] && grep -q '^opfilas-corrige: error al escribir la salida: ' errores ||
        falla "a table that could not be written: status $e, $(cat errores)"
fi

[ $fallo = 0 ] && echo "the grader's table and CSV give the verdicts expected"
exit $fallo
