#!/usr/bin/env python3
"""Whole-process figures: data files of 250 x 250 up to 2000 x 2000 small
fractions, each loaded and printed by the program (data-file path, then code
0, output to /dev/null); time per entry, peak resident memory, and the ratio
of the program's time to `LC_ALL=C wc -w` on the same file. Medians of
several runs. Usage: proceso.py PROGRAM [RUNS]"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

programa = os.path.abspath(sys.argv[1])
veces = int(sys.argv[2]) if len(sys.argv) > 2 else 5
tamanos = [250, 500, 1000, 2000]


def genera(ruta, n):
    azar = random.Random(n)
    with open(ruta, "w") as f:
        f.write("%d %d\n" % (n, n))
        for _ in range(n):
            f.write(" ".join("%d/%d" % (azar.randint(-99, 99), azar.randint(1, 99)) for _ in range(n)))
            f.write("\n")


def corre(orden, entrada):
    """Elapsed seconds and peak resident memory (KiB) of one run. GNU time
    starts the program, so the memory of this script is not counted in."""
    with tempfile.NamedTemporaryFile("r") as informe:
        inicio = time.perf_counter()
        proceso = subprocess.run(["/usr/bin/time", "-o", informe.name, "-f", "%M"] + orden, input=entrada,
                                 stdout=subprocess.DEVNULL, env=dict(os.environ, LC_ALL="C"))
        transcurrido = time.perf_counter() - inicio
        if proceso.returncode != 0:
            sys.exit("%s ended with status %d" % (orden, proceso.returncode))
        return transcurrido, int(informe.read().split()[-1])


def mediana(orden, entrada):
    tiempos, memorias = zip(*(corre(orden, entrada) for _ in range(veces)))
    return statistics.median(tiempos), statistics.median(memorias)


with tempfile.TemporaryDirectory() as dir:
    print("%-11s %10s %12s %12s %14s %12s %10s" % ("size", "entries", "time (ms)", "ns/entry",
                                                   "peak RSS (MiB)", "2 matrices", "vs wc -w"))
    filas = {}
    for n in tamanos:
        ruta = os.path.join(dir, "m%d.txt" % n)
        genera(ruta, n)
        tiempo, memoria = mediana([programa], ("0\n%s\n0\n" % ruta).encode())
        tiempoWc, _ = mediana(["wc", "-w", ruta], b"")
        almacen = 2 * (n * 8 + n * (8 * n + 16))
        filas[n] = tiempo / (n * n)
        print("%-11s %10d %12.1f %12.1f %14.1f %12.1f %10.1f" % (
            "%d x %d" % (n, n), n * n, tiempo * 1e3, tiempo / (n * n) * 1e9, memoria / 1024,
            almacen / 2**20, tiempo / tiempoWc))
    print("time per entry at 2000 x 2000 / at 250 x 250: %.2f" % (filas[2000] / filas[250]))
