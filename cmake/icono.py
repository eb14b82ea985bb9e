#!/usr/bin/env python3
"""The programs' icon, written from its drawing as a Windows .ico: a matrix
between brackets, its diagonal lit (the identity a reduction reaches), at
16, 32 and 48 pixels. Usage: icono.py [SALIDA], by default opfilas.ico
beside this script; run it again after changing the drawing."""

import os
import struct
import sys

DIBUJO = """
.wwwwwwwwwwwwww.
w##wwwwwwwwww##w
w#wwwwwwwwwwww#w
w#wwwwwwwwwwww#w
w#wwoow--w--ww#w
w#wwoow--w--ww#w
w#wwwwwwwwwwww#w
w#ww--woow--ww#w
w#ww--woow--ww#w
w#wwwwwwwwwwww#w
w#ww--w--wooww#w
w#ww--w--wooww#w
w#wwwwwwwwwwww#w
w#wwwwwwwwwwww#w
w##wwwwwwwwww##w
.wwwwwwwwwwwwww.
"""

# Each letter's colour as (red, green, blue, opacity).
COLORES = {
    ".": (0, 0, 0, 0),
    "w": (0xF4, 0xF6, 0xF9, 0xFF),  # the ground
    "#": (0x1F, 0x3A, 0x5F, 0xFF),  # the brackets
    "o": (0xE8, 0x74, 0x2A, 0xFF),  # the pivots
    "-": (0xB8, 0xC2, 0xCC, 0xFF),  # the zeros
}

ESCALAS = (1, 2, 3)


def filas():
    lineas = DIBUJO.split()
    lado = len(lineas)
    if any(len(linea) != lado for linea in lineas):
        sys.exit("icono.py: the drawing must be a square")
    return lineas


def imagen(lineas, escala):
    """One image of the icon: a bitmap header, the colours from the bottom
    row up, then the mask of the transparent pixels (for old systems)."""
    lado = len(lineas) * escala
    pixeles = bytearray()
    mascara = bytearray()
    ancho_mascara = (lado + 31) // 32 * 4
    for y in reversed(range(lado)):
        fila_mascara = bytearray(ancho_mascara)
        for x in range(lado):
            rojo, verde, azul, opacidad = COLORES[lineas[y // escala][x // escala]]
            pixeles += bytes((azul, verde, rojo, opacidad))
            if opacidad == 0:
                fila_mascara[x // 8] |= 0x80 >> (x % 8)
        mascara += fila_mascara
    cabecera = struct.pack("<IiiHHIIiiII", 40, lado, 2 * lado, 1, 32, 0, len(pixeles) + len(mascara), 0, 0, 0, 0)
    return lado, cabecera + pixeles + mascara


def icono():
    lineas = filas()
    imagenes = [imagen(lineas, escala) for escala in ESCALAS]
    datos = struct.pack("<HHH", 0, 1, len(imagenes))
    posicion = 6 + 16 * len(imagenes)
    for lado, bytes_imagen in imagenes:
        datos += struct.pack("<BBBBHHII", lado, lado, 0, 0, 1, 32, len(bytes_imagen), posicion)
        posicion += len(bytes_imagen)
    return datos + b"".join(bytes_imagen for _, bytes_imagen in imagenes)


def main():
    salida = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "opfilas.ico")
    datos = icono()
    with open(salida, "wb") as archivo:
        archivo.write(datos)


if __name__ == "__main__":
    main()
