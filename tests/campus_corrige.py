#!/usr/bin/env python3
"""opfilas-corrige --hoja as a teacher runs it: the bulk downloads of Moodle
and Canvas unpacked around the platforms' own sheets (tests/campus/), with
names with accents, a student with two files and a text box, a late Canvas
submission, a participant without a submission, a submission not in the
sheet, a copy, a file that is no answers. The filled sheet is read back by
Python's csv module: every cell not filled as it came, the grades and
comments as the verdicts say; the counts on standard error.
Usage: campus_corrige.py GRADER EXERCISE_DIR FIXTURES_DIR"""
import csv
import html.parser
import io
import os
import shutil
import subprocess
import sys
import tempfile

corrige, ejercicio, fixtures = sys.argv[1:4]
solucion = open(os.path.join(ejercicio, "respuestas.txt"), encoding="utf-8").read()
# Five of the solution's row operations, then the end: 2 of its 3 columns.
dos_de_tres = "0\nmatriz.txt\n3\n1\n3\n2\n2\n-1\n1\n2\n3\n-2\n1\n3\n2\n3\n2\n3\n-3\n2\n0\n"
atajo = "0\nmatriz.txt\n100\n"
texto_en_linea = ('<!DOCTYPE html><html><head><meta charset="UTF-8"></head><body>'
                  + "".join("<p>%s</p>" % l for l in solucion.splitlines()) + "</body></html>")
png = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"

fallos = []


def falla(texto):
    fallos.append(texto)


def arbol(raiz, archivos):
    """The exercise's data file, and a download's files under entregas/."""
    archivos = dict({"matriz.txt": open(os.path.join(ejercicio, "matriz.txt"), "rb").read()},
                    **{"entregas/" + ruta: contenido for ruta, contenido in archivos.items()})
    for ruta, contenido in archivos.items():
        destino = os.path.join(raiz, ruta)
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        with open(destino, "wb") as f:
            f.write(contenido if isinstance(contenido, bytes) else contenido.encode("utf-8"))


def filas(datos, codificacion, separador):
    return list(csv.reader(io.StringIO(datos.decode(codificacion), newline=""), delimiter=separador))


def corre(dir, hoja, *opciones):
    return subprocess.run([corrige, "--hoja", hoja, *opciones, "reducida", os.path.join(dir, "matriz.txt"),
                           os.path.join(dir, "entregas")], capture_output=True)


def comprueba(nombre, dir, hoja, codificacion, separador, opciones, titulo_nota, titulo_comentario, quieren,
              avisos, estado=1):
    """quieren: participant's number -> (the grade cell, what the comment holds)."""
    hecho = corre(dir, os.path.join(fixtures, hoja), *opciones)
    if hecho.returncode != estado:
        falla("%s: status %d, not %d: %s" % (nombre, hecho.returncode, estado, hecho.stderr.decode()))
        return
    errores = hecho.stderr.decode().splitlines()
    if errores != ["opfilas-corrige: " + a for a in avisos]:
        falla("%s: standard error %r, not %r" % (nombre, errores, avisos))
    original = open(os.path.join(fixtures, hoja), "rb").read()
    if original[:3] == b"\xef\xbb\xbf" and not hecho.stdout.startswith(b"\xef\xbb\xbf"):
        falla("%s: the byte-order mark was lost" % nombre)
    antes, despues = filas(original, codificacion, separador), filas(hecho.stdout, codificacion, separador)
    if len(antes) != len(despues):
        falla("%s: %d rows, then %d" % (nombre, len(antes), len(despues)))
        return
    cab = antes[0]
    nota = cab.index(titulo_nota)
    comentario = cab.index(titulo_comentario) if titulo_comentario else None
    id_col = cab.index("ID") if "ID" in cab else 0
    for k, (a, d) in enumerate(zip(antes, despues)):
        numero = a[id_col].split()[-1] if a[id_col].split() else ""
        propias = {nota, comentario} if numero in quieren and k > 0 else set()
        for c, (x, y) in enumerate(zip(a, d)):
            if c not in propias and x != y:
                falla("%s: row %d, %r changed: %r to %r" % (nombre, k, cab[c], x, y))
        if len(a) != len(d):
            falla("%s: row %d has %d cells, then %d" % (nombre, k, len(a), len(d)))
        if numero not in quieren or k == 0:
            continue
        grado, dice = quieren[numero]
        if d[nota] != grado:
            falla("%s: %s's grade is %r, not %r" % (nombre, numero, d[nota], grado))
        for parte in dice if comentario is not None else []:
            if parte not in d[comentario]:
                falla("%s: %s's comment %r lacks %r" % (nombre, numero, d[comentario], parte))


class Pagina(html.parser.HTMLParser):
    """Tags balanced, nothing run or fetched; its text."""
    VACIAS = {"meta", "br", "hr", "img", "link", "input", "wbr"}

    def __init__(self):
        super().__init__()
        self.abiertas, self.texto, self.faltas = [], [], []

    def handle_starttag(self, tag, attrs):
        if tag == "script" or any(a in ("src", "href") or a.startswith("on") for a, _ in attrs):
            self.faltas.append("<%s %s>" % (tag, attrs))
        if tag not in self.VACIAS:
            self.abiertas.append(tag)

    def handle_endtag(self, tag):
        if not self.abiertas or self.abiertas.pop() != tag:
            self.faltas.append("</%s> closes nothing open" % tag)

    def handle_data(self, data):
        self.texto.append(data)


def retroalimentacion(nombre, dir, carpetas, dicen):
    """carpetas: the folders the feedback must have; dicen: folder -> texts its page shows."""
    destino = os.path.join(base, "retro-" + nombre)
    hecho = subprocess.run([corrige, "--retroalimentacion", destino, "reducida", os.path.join(dir, "matriz.txt"),
                            os.path.join(dir, "entregas")], capture_output=True)
    if hecho.returncode != 1:
        falla("%s feedback: status %d: %s" % (nombre, hecho.returncode, hecho.stderr.decode()))
        return
    if sorted(os.listdir(destino)) != sorted(carpetas):
        falla("%s feedback: folders %r, not %r" % (nombre, sorted(os.listdir(destino)), sorted(carpetas)))
    for carpeta in carpetas:
        ruta = os.path.join(destino, carpeta, "opfilas.html")
        if not os.path.exists(ruta) or os.listdir(os.path.join(destino, carpeta)) != ["opfilas.html"]:
            falla("%s feedback: no lone opfilas.html in %r" % (nombre, carpeta))
            continue
        p = Pagina()
        p.feed(open(ruta, encoding="utf-8").read())
        p.close()
        if p.faltas or p.abiertas:
            falla("%s feedback %r: %r, left open %r" % (nombre, carpeta, p.faltas, p.abiertas))
        for texto in dicen.get(carpeta, []):
            if texto not in "".join(p.texto):
                falla("%s feedback %r does not say %r" % (nombre, carpeta, texto))
    # Nothing of an earlier run is written over.
    otra = subprocess.run([corrige, "--retroalimentacion", destino, "reducida", os.path.join(dir, "matriz.txt"),
                           os.path.join(dir, "entregas")], capture_output=True)
    if otra.returncode != 2 or b"no est\xc3\xa1 vac\xc3\xada" not in otra.stderr:
        falla("%s feedback again: status %d, %r" % (nombre, otra.returncode, otra.stderr))


base = tempfile.mkdtemp()
try:
    # Moodle in Spanish, 4.1 on: a folder per student and plugin.
    moodle = os.path.join(base, "moodle")
    arbol(moodle, {
        "Álvaro Peña_20001_assignsubmission_file/respuestas.txt": solucion,
        "beto ruiz_20002_assignsubmission_file/atajo.txt": atajo,
        "beto ruiz_20002_assignsubmission_file/casi.txt": dos_de_tres,
        "beto ruiz_20002_assignsubmission_onlinetext/onlinetext.html": texto_en_linea,
        "Zoe Íñiguez_20004_assignsubmission_file/foto.png": png,
        "Pedro Gil_20009_assignsubmission_file/r.txt": solucion,
    })
    avisos = ["1 participante de la hoja sin entrega",
              "entrega sin participante en la hoja: «Pedro Gil_20009_assignsubmission_file/r.txt»"]
    copia = ["mismas respuestas que «", "«Pedro Gil_20009_assignsubmission_file/r.txt»"]
    quieren = {
        "20001": ("10,00", ["opfilas: correcto: ", *copia]),
        # The text box is the best of three; the others are named.
        "20002": ("10,00", ["«onlinetext.html»: correcto", *copia,
                            "; también entregó «atajo.txt» (incorrecto), «casi.txt» (incorrecto)"]),
        # An error leaves the grade; the comment says why.
        # The teacher's comment stays before opfilas's.
        "20004": ("6,50", ["Revisa la fila 3;\nel resto, bien.<br>opfilas: error: es una imagen PNG"]),
    }
    for hoja, cod, sep in (("moodle-es.csv", "utf-8-sig", ","), ("moodle-es-excel.csv", "cp1252", ";"),
                           ("moodle-es-unicode.txt", "utf-16", "\t")):
        comprueba(hoja, moodle, hoja, cod, sep, [], "Calificación", "Comentarios de retroalimentación", quieren, avisos)

    retroalimentacion("moodle", moodle, [
        "Álvaro Peña_20001_assignsubmission_file", "beto ruiz_20002_assignsubmission_onlinetext",
        "Zoe Íñiguez_20004_assignsubmission_file", "Pedro Gil_20009_assignsubmission_file",
    ], {
        "beto ruiz_20002_assignsubmission_onlinetext": ["beto ruiz", "onlinetext.html", "atajo.txt", "casi.txt",
                                                        "correcto", "incorrecto", "atajo: código 100"],
        "Zoe Íñiguez_20004_assignsubmission_file": ["foto.png", "error", "es una imagen PNG"],
    })

    # --parcial: 2 of 3 columns earn their share.
    shutil.rmtree(os.path.join(moodle, "entregas", "beto ruiz_20002_assignsubmission_onlinetext"))
    os.remove(os.path.join(moodle, "entregas", "beto ruiz_20002_assignsubmission_file", "atajo.txt"))
    for opciones, beto in ((["--parcial"], ("6,67", ["incorrecto, 2 de 3 columnas: un pivote no es 1"])),
                           ([], ("0,00", ["incorrecto: un pivote no es 1"]))):
        comprueba("moodle-es.csv %s" % opciones, moodle, "moodle-es.csv", "utf-8-sig", ",", opciones, "Calificación",
                  "Comentarios de retroalimentación", dict(quieren, **{"20002": beto}), avisos)

    # Moodle in English, before 4.1: its folders end in "_".
    ingles = os.path.join(base, "ingles")
    arbol(ingles, {
        "Ana García_10001_assignsubmission_file_/entrega/respuestas.txt": solucion,
        "Beto Núñez_10002_assignsubmission_file_/r.txt": atajo,
        "Óscar Ibáñez_10004_assignsubmission_file_/r.txt": dos_de_tres,
    })
    comprueba("moodle-en.csv", ingles, "moodle-en.csv", "utf-8-sig", ",", [], "Grade", "Feedback comments", {
        "10001": ("10.00", ["correcto"]),
        "10002": ("0.00", ["incorrecto: atajo: código 100"]),
        "10004": ("0.00", ["incorrecto: un pivote no es 1"]),
    }, ["1 participante de la hoja sin entrega"])

    # Canvas: one file per upload, a late one, a student not in the sheet.
    canvas = os.path.join(base, "canvas")
    arbol(canvas, {
        "garcíaana_3001_5001_respuestas.txt": solucion,
        "nunezbeto_LATE_3002_5002_mis_respuestas.txt": dos_de_tres,
        "perezluis_3050_5003_r.txt": atajo,
    })
    retroalimentacion("canvas", canvas, ["garcíaana_3001_5001_respuestas.txt",
                                         "nunezbeto_LATE_3002_5002_mis_respuestas.txt", "perezluis_3050_5003_r.txt"],
                      {"nunezbeto_LATE_3002_5002_mis_respuestas.txt": ["nunezbeto", "un pivote no es 1"]})
    canvas_avisos = ["2 participantes de la hoja sin entrega",
                     "entrega sin participante en la hoja: «perezluis_3050_5003_r.txt»"]
    comprueba("canvas.csv 101", canvas, "canvas.csv", "utf-8", ",", ["--columna", "101", "--parcial"],
              "Práctica 1: Gauss (101)", None, {"3001": ("10.00", []), "3002": ("6.67", [])}, canvas_avisos)
    comprueba("canvas.csv by title", canvas, "canvas.csv", "utf-8", ",", ["--columna", "Práctica 2: inversa"],
              "Práctica 2: inversa (102)", None, {"3001": ("5.00", []), "3002": ("0.00", [])}, canvas_avisos)
    hecho = corre(canvas, os.path.join(fixtures, "canvas.csv"))
    if hecho.returncode != 2 or "hay que decir cuál con --columna" not in hecho.stderr.decode() or hecho.stdout:
        falla("Canvas without --columna: status %d, %r" % (hecho.returncode, hecho.stderr.decode()))

    # Copies name each other in the table's order, whatever order the
    # folders are read in: five students, made in the table's order.
    copias = os.path.join(base, "copias")
    carpetas = ["%s_%d_assignsubmission_file" % (n, 30001 + k)
                for k, n in enumerate(("Álvaro Díaz", "beto Gil", "Carla Ruiz", "Óscar Sanz", "Zoe Vera"))]
    arbol(copias, {c + "/r.txt": solucion for c in carpetas})
    hecho = subprocess.run([corrige, "--csv", "reducida", os.path.join(copias, "matriz.txt"),
                            os.path.join(copias, "entregas")], capture_output=True)
    filas_csv = list(csv.DictReader(io.StringIO(hecho.stdout.decode("utf-8"), newline="")))
    for k, c in enumerate(carpetas):
        otras = ["«%s/r.txt»" % o for o in carpetas if o != c]
        quiere = "mismas respuestas que " + ", ".join(otras[:3]) + " y 1 más"
        dice = filas_csv[k]["notas"] if k < len(filas_csv) else None
        if dice != quiere:
            falla("copies of %s: %r, not %r" % (c, dice, quiere))

    # A text typed in Moodle's plain text area: its page holds the text as
    # typed, its line ends the answers' own.
    plano = os.path.join(base, "plano")
    arbol(plano, {"Ana Gil_40001_assignsubmission_onlinetext/onlinetext.html":
                  '<!DOCTYPE html><html><head><meta charset="UTF-8"></head><body>'
                  + solucion.replace("\n", "\r\n") + "</body></html>"})
    hecho = subprocess.run([corrige, "--csv", "reducida", os.path.join(plano, "matriz.txt"),
                            os.path.join(plano, "entregas")], capture_output=True)
    filas_csv = list(csv.DictReader(io.StringIO(hecho.stdout.decode("utf-8"), newline="")))
    if hecho.returncode != 0 or [f["veredicto"] for f in filas_csv] != ["correcto"]:
        falla("plain text area: status %d, %r" % (hecho.returncode, hecho.stdout.decode()))

    # What is no sheet, a sheet not there, options without one: usage errors.
    for opciones, dice in (
            (["--hoja", os.path.join(ejercicio, "matriz.txt")], "no es una hoja de calificaciones de Moodle"),
            (["--hoja", os.path.join(base, "no-esta.csv")], "no se puede leer la hoja"),
            (["--parcial"], "--parcial es para la hoja: falta --hoja"),
            (["--columna", "101"], "--columna es para la hoja: falta --hoja"),
            (["--hoja", os.path.join(fixtures, "moodle-en.csv"), "--columna", "101"],
             "--columna es para una hoja de Canvas: la hoja «%s» es de Moodle" % os.path.join(fixtures, "moodle-en.csv")),
            (["--hoja", os.path.join(fixtures, "canvas.csv"), "--csv"], "no va con --csv"),
    ):
        hecho = subprocess.run([corrige, *opciones, "reducida", os.path.join(canvas, "matriz.txt"),
                                os.path.join(canvas, "entregas")], capture_output=True)
        errores = hecho.stderr.decode().splitlines()
        if hecho.returncode != 2 or len(errores) != 1 or dice not in errores[0] or hecho.stdout:
            falla("%s: status %d, %r" % (opciones, hecho.returncode, errores))
finally:
    shutil.rmtree(base)

for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
