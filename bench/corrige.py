#!/usr/bin/env python3
"""The grader against the terminal program: 10,000 answers files of the
example exercise's size (examples/ejercicio: a 3 x 3 matrix, its solution and
variants of it: another path, an undo, refused answers, a shortcut, a cut
download), one per student's folder as a bulk download leaves them, graded
by one run of opfilas-corrige; then each replayed by the terminal program as
its own process (a shell loop, the cheapest way to start them), output to
/dev/null. Both on one core (taskset -c 0); medians of several runs.
Usage: corrige.py BUILD_DIR [FILES] [RUNS]"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

construccion = os.path.abspath(sys.argv[1])
archivos = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
veces = int(sys.argv[3]) if len(sys.argv) > 3 else 3
fuente = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ejercicio = os.path.join(fuente, "examples", "ejercicio")

solucion = open(os.path.join(ejercicio, "respuestas.txt")).read()
pasos = solucion[len("0\nmatriz.txt\n"):-len("0\n")]
variantes = [
    solucion,
    "0\nmatriz.txt\n2\n1\n-2\n3\n2\n2\n-1\n3\n2\n2\n-3\n1\n2\n1\n1\n2\n1\n2\n-1\n3\n1\n3\n3\n2\n3\n0\n",
    "0\nmatriz.txt\n1\n2\n7\n-1\n" + pasos + "0\n",
    "0\nmatriz.txt\nx\n9\n" + pasos + "0\n",
    "0\nmatriz.txt\n100\n",
    "0\nmatriz.txt\n" + pasos,
]


def genera(dir):
    azar = random.Random(2026)
    for k in range(archivos):
        carpeta = os.path.join(dir, "entregas", "alumno %05d" % k)
        os.makedirs(carpeta)
        with open(os.path.join(carpeta, "respuestas.txt"), "w") as f:
            f.write(azar.choice(variantes))


def cronometra(orden, cwd):
    inicio = time.perf_counter()
    proceso = subprocess.run(["taskset", "-c", "0"] + orden, cwd=cwd, stdout=subprocess.PIPE)
    return time.perf_counter() - inicio, proceso


with tempfile.TemporaryDirectory() as dir:
    genera(dir)
    with open(os.path.join(dir, "matriz.txt"), "wb") as f:
        f.write(open(os.path.join(ejercicio, "matriz.txt"), "rb").read())

    corrector = [os.path.join(construccion, "opfilas-corrige"), "--csv", "identidad", "matriz.txt", "entregas"]
    tiempos = []
    for _ in range(veces):
        tiempo, proceso = cronometra(corrector, dir)
        lineas = proceso.stdout.decode().splitlines()
        if proceso.returncode not in (0, 1) or len(lineas) != archivos + 1:
            sys.exit("the grader ended with status %d and %d lines" % (proceso.returncode, len(lineas)))
        tiempos.append(tiempo)
    corrige = statistics.median(tiempos)

    bucle = 'for f in entregas/*/respuestas.txt; do "$0" <"$f" >/dev/null; done'
    programa = os.path.join(construccion, "opfilas")
    procesos = statistics.median(cronometra(["sh", "-c", bucle, programa], dir)[0] for _ in range(veces))

    print("%d answers files, one core, medians of %d runs:" % (archivos, veces))
    print("  opfilas-corrige, one run:        %8.2f s  (%6.1f µs a file)" % (corrige, corrige / archivos * 1e6))
    print("  opfilas, one process per file:   %8.2f s  (%6.1f µs a file)" % (procesos, procesos / archivos * 1e6))
    print("  ratio: %.3f (target: at most 0.1)" % (corrige / procesos))
