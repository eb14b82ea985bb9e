#!/usr/bin/env python3
"""The layout drawn from the includes of the program's folders: each folder
uses only itself and those below it, and no file reaches itself through
others (a file and its header count as one). Usage: capas.py SOURCE_DIR"""
import os
import re
import sys

# From the bottom up.
CARPETAS = ["services", "comandos", "campus", "rational", "matrix", "input", "display", "dialogue", "notation",
            "runner", "metas", "solution", "grader", "generator"]

fuente = sys.argv[1]
usa = {}
for carpeta in CARPETAS:
    for nombre in sorted(os.listdir(os.path.join(fuente, carpeta))):
        if not nombre.endswith((".h", ".cpp")):
            continue
        unidad = carpeta + "/" + nombre.rsplit(".", 1)[0]
        usa.setdefault(unidad, set())
        with open(os.path.join(fuente, carpeta, nombre), encoding="utf-8") as f:
            for linea in f:
                incluido = re.match(r'\s*#\s*include\s+"([^"]+)\.[^".]+"', linea)
                if incluido and incluido.group(1) != unidad:
                    usa[unidad].add(incluido.group(1))

faltas = []
for unidad, usadas in sorted(usa.items()):
    for usada in sorted(usadas):
        abajo, arriba = usada.split("/")[0], unidad.split("/")[0]
        if abajo not in CARPETAS or CARPETAS.index(abajo) > CARPETAS.index(arriba):
            faltas.append("%s uses %s, which is not below it" % (unidad, usada))

# A depth-first walk: an edge back to a unit still on the path closes a circle.
visto = {}


def recorre(camino):
    unidad = camino[-1]
    visto[unidad] = "en camino"
    for usada in sorted(usa.get(unidad, ())):
        if visto.get(usada) == "en camino":
            faltas.append("circle: " + " -> ".join(camino[camino.index(usada):] + [usada]))
        elif usada not in visto:
            recorre(camino + [usada])
    visto[unidad] = "hecho"


for unidad in sorted(usa):
    if unidad not in visto:
        recorre([unidad])

for falta in faltas:
    print(falta)
sys.exit(1 if faltas else 0)
