#!/usr/bin/env python3
"""opfilas-solucion --sistema against a computation of its own, with Python's
fractions, on exercises of every system type the generator makes: the one
solution satisfies every equation of the data file and no other exists; the
general solution, at two choices of its free unknowns, satisfies them, with as
many free unknowns as the rank leaves; an incompatible system's named row of
the final matrix says 0 = 1, and the data file's system has indeed no solution.
Usage: solucion_sistema.py EXERCISE_COMMAND SOLUTION_COMMAND"""
import glob
import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

ejercicio, solucion = (os.path.abspath(p) for p in sys.argv[1:3])
SUB = str.maketrans("₀₁₂₃₄₅₆₇₈₉", "0123456789")


def matriz_de(texto):
    lineas = texto.split("\n")
    m, n = (int(t) for t in lineas[0].split()[:2])
    entradas = [Fraction(t) for t in " ".join(lineas[1:]).replace(",", " ").split()]
    return [entradas[i * n:(i + 1) * n] for i in range(m)]


def rango(filas):
    a = [list(f) for f in filas]
    r = 0
    for j in range(len(a[0]) if a else 0):
        p = next((i for i in range(r, len(a)) if a[i][j] != 0), None)
        if p is None:
            continue
        a[r], a[p] = a[p], a[r]
        for i in range(len(a)):
            if i != r and a[i][j] != 0:
                c = a[i][j] / a[r][j]
                a[i] = [x - c * y for x, y in zip(a[i], a[r])]
        r += 1
    return r


def numero(t):
    return Fraction(t.strip().strip("()").replace("−", "-"))


def expresion(t):
    """'2 − 3x₃ + (1/2)x₄' as a constant and {unknown: coefficient}."""
    t = t.translate(SUB).replace(" ", "")
    if not t.startswith(("−", "-")):
        t = "+" + t
    constante, coeficientes = Fraction(0), {}
    for signo, cuerpo in re.findall(r"([+−-])([^+−-]+)", t):
        s = -1 if signo in "−-" else 1
        m = re.fullmatch(r"(.*?)x(\d+)", cuerpo)
        if m:
            coeficientes[int(m.group(2))] = s * (numero(m.group(1)) if m.group(1) else Fraction(1))
        else:
            constante += s * numero(cuerpo)
    return constante, coeficientes


def satisface(a, x):
    n = len(a[0]) - 1
    return all(sum(f[j] * x[j + 1] for j in range(n)) == f[n] for f in a)


def comprueba(tipo, frase, a, final):
    n = len(a[0]) - 1
    coef = [f[:n] for f in a]
    if tipo == "sistema-incompatible":
        m = re.fullmatch(r"El sistema es incompatible: la fila (\d+) dice 0 = 1\.", frase)
        assert m, frase
        fila = final[int(m.group(1)) - 1]
        assert all(v == 0 for v in fila[:n]) and fila[n] == 1, "row %s is %s" % (m.group(1), fila)
        assert rango(coef) < rango(a), "the data file's system has a solution"
        return
    if tipo == "sistema-determinado":
        m = re.fullmatch(r"El sistema tiene una sola solución: (.*)\.", frase)
        assert m, frase
        x = {}
        for igualdad in m.group(1).split(", "):
            izquierda, derecha = igualdad.split(" = ")
            x[int(izquierda.translate(SUB)[1:])] = numero(derecha)
        assert sorted(x) == list(range(1, n + 1)), x
        assert satisface(a, x), "x = %s does not satisfy the system" % x
        assert rango(coef) == n, "more than one solution"
        return
    m = re.fullmatch(r"El sistema tiene infinitas soluciones: (.*) libres?; (.*)\.", frase)
    assert m, frase
    libres = [int(t.translate(SUB)[1:]) for t in m.group(1).split(", ")]
    despejes = {}
    for igualdad in m.group(2).split(", "):
        izquierda, derecha = igualdad.split(" = ")
        despejes[int(izquierda.translate(SUB)[1:])] = expresion(derecha)
    assert sorted(libres + list(despejes)) == list(range(1, n + 1)), (libres, despejes)
    assert len(libres) == n - rango(coef), "free unknowns %s, rank %d" % (libres, rango(coef))
    for valores in ([Fraction(0)] * len(libres), [Fraction(k + 2, 3) * (-1) ** k for k in range(len(libres))]):
        x = dict(zip(libres, valores))
        for j, (c, terminos) in despejes.items():
            assert set(terminos) <= set(libres), terminos
            x[j] = c + sum(v * x[k] for k, v in terminos.items())
        assert satisface(a, x), "at %s: x = %s does not satisfy the system" % (valores, x)


fallos = casos = 0
with tempfile.TemporaryDirectory() as dir:
    for tipo, tamanos in (("sistema-determinado", ((2, 3), (3, 4), (4, 5), (5, 4))),
                          ("sistema-indeterminado", ((2, 4), (3, 5), (3, 4), (4, 6))),
                          ("sistema-incompatible", ((3, 3), (3, 4), (4, 5)))):
        for filas, columnas in tamanos:
            for semilla in range(1, 6):
                carpeta = os.path.join(dir, "%s-%d-%d-%d" % (tipo, filas, columnas, semilla))
                subprocess.run([ejercicio, "--filas", str(filas), "--columnas", str(columnas), "--tipo", tipo,
                                "--semilla", str(semilla), carpeta], check=True, stdout=subprocess.DEVNULL)
                alumno = os.path.join(carpeta, "alumno")
                datos = [f for f in glob.glob(os.path.join(alumno, "*.txt")) if not f.endswith("enunciado.txt")][0]
                r = subprocess.run([solucion, "--sistema", "--formato", "texto",
                                    os.path.join(carpeta, "docente", "respuestas.txt")],
                                   cwd=alumno, capture_output=True, text=True)
                casos += 1
                try:
                    assert r.returncode == 0, r.stderr
                    bloques = r.stdout.rstrip("\n").split("\n\n")
                    final = [[Fraction(t) for t in l.split() if t != "|"] for l in bloques[-2].split("\n")]
                    comprueba(tipo, bloques[-1], matriz_de(open(datos).read()), final)
                except AssertionError as e:
                    print("%s: %s" % (os.path.basename(carpeta), e))
                    fallos += 1
if fallos == 0:
    print("every system solved as an independent computation says, in %d exercises" % casos)
sys.exit(1 if fallos else 0)
