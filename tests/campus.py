#!/usr/bin/env python3
"""The platforms' sheets filled and read back by Python's csv module, as a
teacher's spreadsheet or the platform would read them: the same encoding,
byte-order mark, separator and line ends; every cell not filled as it was;
the grades in the sheet's scale and notation, the comments as given.
Usage: campus.py HOJA_RELLENA FIXTURES_DIR"""
import csv
import io
import subprocess
import sys

rellena, carpeta = sys.argv[1], sys.argv[2]

# Each sheet: its encoding and separator as Python names them, the column of
# the grade (and of the comment), and what each participant gets:
# (number, share or "-", comment or "-", the grade cell expected).
COMENTARIO_ES = "parcial: 2 de 3 columnas\n(F₂ → F₂ − 3F₁)"
moodle_en = ("utf-8-sig", ",", "Grade", "Feedback comments", "", [
    ("10001", "1/1", "correcto", "10.00"),
    ("10002", "0/1", 'incorrecto: otra matriz, "2×2"; otro archivo: <b>.txt & más', "0.00"),
    ("10004", "-", "error: es la transcripción (la salida de opfilas), no el archivo de respuestas", "7.50"),
])
moodle_es = [
    ("20001", "2/3", COMENTARIO_ES, "6,67"),
    ("20004", "1/1", "correcto; copia de «Álvaro Peña»", "10,00"),
]
HOJAS = {
    "moodle-en.csv": moodle_en,
    "moodle-es.csv": ("utf-8-sig", ",", "Calificación", "Comentarios de retroalimentación", "", moodle_es),
    "moodle-es-excel.csv": ("cp1252", ";", "Calificación", "Comentarios de retroalimentación", "",
                            [(n, p, c.replace("₂", "2").replace("₁", "1").replace("→", "->").replace("−", "-"), g)
                             for n, p, c, g in moodle_es]),
    "moodle-es-unicode.txt": ("utf-16", "\t", "Calificación", "Comentarios de retroalimentación", "", moodle_es),
    "canvas.csv": ("utf-8", ",", "Práctica 1: Gauss (101)", None, "101", [
        ("3001", "1/1", "-", "10.00"), ("3002", "1/2", "no se escribe", "5.00")]),
    "canvas-es.csv": ("utf-8-sig", ";", "Práctica 1: Gauss (101)", None, "Práctica 1: Gauss", [
        ("4001", "1/2", "-", "3,75")]),
}
# The second assignment of the same export, by its id.
HOJAS["canvas.csv 102"] = ("utf-8", ",", "Práctica 2: inversa (102)", None, "102", [("3002", "1/3", "-", "1,67".replace(",", "."))])

fallos = []


def falla(hoja, texto):
    fallos.append("%s: %s" % (hoja, texto))


def filas(datos, codificacion, separador):
    return list(csv.reader(io.StringIO(datos.decode(codificacion), newline=""), delimiter=separador))


def finales(datos):
    crlf = datos.count(b"\r\n") if not datos.startswith((b"\xff\xfe", b"\xfe\xff")) else datos.count(b"\r\0\n\0")
    return crlf


for clave, (codificacion, separador, col_nota, col_comentario, columna, dan) in HOJAS.items():
    archivo = clave.split()[0]
    original = open("%s/%s" % (carpeta, archivo), "rb").read()
    argumentos = [rellena, "%s/%s" % (carpeta, archivo), columna]
    for numero, parte, comentario, _ in dan:
        argumentos += [numero, parte, comentario]
    hecho = subprocess.run(argumentos, capture_output=True)
    if hecho.returncode != 0:
        falla(clave, "status %d: %s" % (hecho.returncode, hecho.stderr.decode()))
        continue
    salida = hecho.stdout
    for marca in (b"\xef\xbb\xbf", b"\xff\xfe", b"\xfe\xff"):
        if original.startswith(marca) != salida.startswith(marca):
            falla(clave, "the byte-order mark %r was not kept" % marca)
    if finales(original) != finales(salida):
        falla(clave, "line ends changed: %d CRLF, then %d" % (finales(original), finales(salida)))
    try:
        antes, despues = filas(original, codificacion, separador), filas(salida, codificacion, separador)
    except UnicodeDecodeError as e:
        falla(clave, "not in its encoding any more: %s" % e)
        continue
    if len(antes) != len(despues):
        falla(clave, "%d rows, then %d" % (len(antes), len(despues)))
        continue
    cabecera = antes[0]
    nota = cabecera.index(col_nota)
    comentario_col = cabecera.index(col_comentario) if col_comentario else None
    id_col = cabecera.index("ID") if "ID" in cabecera else 0
    esperadas = {}
    for numero, parte, comentario, grado in dan:
        fila = next(k for k, f in enumerate(antes) if f[id_col].endswith(numero))
        esperadas[(fila, nota)] = grado
        if comentario_col is not None and comentario != "-":
            # Moodle keeps the comment as HTML, after the teacher's own.
            html = "opfilas: " + comentario.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            tenia = antes[fila][comentario_col]
            esperadas[(fila, comentario_col)] = tenia + "<br>" + html if tenia else html
    for k, (a, d) in enumerate(zip(antes, despues)):
        if len(a) != len(d):
            falla(clave, "row %d has %d cells, then %d" % (k, len(a), len(d)))
            continue
        for c, (x, y) in enumerate(zip(a, d)):
            quiere = esperadas.get((k, c), x)
            if y != quiere:
                falla(clave, "row %d, %r: %r, not %r" % (k, cabecera[c], y, quiere))

# A file that is no sheet: status 2 and the reason.
hecho = subprocess.run([rellena, __file__, ""], capture_output=True)
if hecho.returncode != 2 or b"no es una hoja de calificaciones de Moodle" not in hecho.stderr:
    fallos.append("a file that is no sheet: status %d, %r" % (hecho.returncode, hecho.stderr))

for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
