#!/usr/bin/env python3
"""The grader with a platform's sheet and the feedback files against the
grader alone: 10,000 answers files of the example exercise in a Moodle bulk
download (a folder per student, "Nombre_N_assignsubmission_file"), the
worksheet of the same participants, graded once with --hoja and
--retroalimentacion (into a new folder each run) and once without. Both on
one core (taskset -c 0); medians of several runs. The figures are printed,
not asserted. Usage: hoja.py BUILD_DIR [FILES] [RUNS]"""
import csv
import os
import resource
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
variantes = [solucion, "0\nmatriz.txt\n100\n", "0\nmatriz.txt\n3\n1\n3\n2\n2\n-1\n1\n0\n"]


def genera(dir):
    azar = random.Random(2026)
    with open(os.path.join(dir, "hoja.csv"), "w", encoding="utf-8-sig", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Identificador", "Nombre completo", "Estado", "Calificación", "Calificación máxima",
                    "Última modificación (calificación)", "Comentarios de retroalimentación"])
        for k in range(archivos):
            nombre = "Alumno %05d" % k
            w.writerow(["Participante %d" % (10000 + k), nombre, "Enviado para calificar", "", "10,00", "-", ""])
            carpeta = os.path.join(dir, "entregas", "%s_%d_assignsubmission_file" % (nombre, 10000 + k))
            os.makedirs(carpeta)
            with open(os.path.join(carpeta, "respuestas.txt"), "w") as r:
                r.write(azar.choice(variantes))


def cronometra(orden, cwd):
    """The wall time and the processor time (user and system) of one run."""
    antes = resource.getrusage(resource.RUSAGE_CHILDREN)
    inicio = time.perf_counter()
    proceso = subprocess.run(["taskset", "-c", "0"] + orden, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proceso.returncode not in (0, 1):
        sys.exit("the grader ended with status %d: %s" % (proceso.returncode, proceso.stderr.decode()))
    despues = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = despues.ru_utime - antes.ru_utime + despues.ru_stime - antes.ru_stime
    return time.perf_counter() - inicio, cpu


def disco(dir, tamano):
    """What the disk alone takes for as many new folders, each with a file of that size."""
    inicio = time.perf_counter()
    for k in range(archivos):
        carpeta = os.path.join(dir, "disco", "%05d" % k)
        os.makedirs(carpeta)
        with open(os.path.join(carpeta, "opfilas.html"), "wb") as f:
            f.write(b"x" * tamano)
    return time.perf_counter() - inicio


def mediana(corridas):
    corridas = list(corridas)
    return statistics.median(c[0] for c in corridas), statistics.median(c[1] for c in corridas)


with tempfile.TemporaryDirectory() as dir:
    genera(dir)
    with open(os.path.join(dir, "matriz.txt"), "wb") as f:
        f.write(open(os.path.join(ejercicio, "matriz.txt"), "rb").read())
    corrige = os.path.join(construccion, "opfilas-corrige")
    sin = mediana(cronometra([corrige, "--csv", "reducida", "matriz.txt", "entregas"], dir) for _ in range(veces))
    con = mediana(cronometra([corrige, "--hoja", "hoja.csv", "--retroalimentacion", "retro-%d" % k,
                              "reducida", "matriz.txt", "entregas"], dir) for k in range(veces))
    pagina = os.path.getsize(os.path.join(dir, "retro-0", os.listdir(os.path.join(dir, "retro-0"))[0], "opfilas.html"))
    print("%d answers files in a Moodle download, one core, medians of %d runs (wall, processor):" % (archivos, veces))
    print("  opfilas-corrige --csv:                        %6.2f s  %6.2f s" % sin)
    print("  opfilas-corrige --hoja --retroalimentacion:   %6.2f s  %6.2f s" % con)
    print("  of which the disk alone (as many folders and pages of %d bytes, by Python): %.2f s"
          % (pagina, disco(dir, pagina)))
    print("  ratio: %.2f wall, %.2f processor (target: at most 2)" % (con[0] / sin[0], con[1] / sin[1]))
