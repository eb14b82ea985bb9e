#!/usr/bin/env python3
"""Whole-process figures: data files of 250 x 250 up to 2000 x 2000 small
fractions, each loaded and printed by the program (data-file path, then code
0, output to /dev/null); time per entry, peak resident memory, and the ratio
of the program's time to `LC_ALL=C wc -w` on the same file; then the
2000 x 2000 tridiagonal matrix (2 on the diagonal, 1 beside it) reduced
(code 100) against the same file loaded and printed (code 0). Medians of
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


def generaTridiagonal(ruta, n):
    with open(ruta, "w") as f:
        f.write("%d %d\n" % (n, n))
        for i in range(n):
            f.write(" ".join("2" if i == j else "1" if abs(i - j) == 1 else "0" for j in range(n)))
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

    ruta = os.path.join(dir, "tridiagonal.txt")
    generaTridiagonal(ruta, 2000)
    carga, _ = mediana([programa], ("0\n%s\n0\n" % ruta).encode())
    reduccion, memoria = mediana([programa], ("0\n%s\n100\n" % ruta).encode())
    print("tridiagonal 2000 x 2000: load and print %.0f ms, reduced (code 100) %.0f ms, %.2f times; peak RSS %.1f MiB"
          % (carga * 1e3, reduccion * 1e3, reduccion / carga, memoria / 1024))
