/*
 * Estimates how wide and tall matrices and labelled arrows come out in LaTeX, by counting digits
 * and letters and multiplying by fixed character widths. Entries add up to columns and columns to
 * a matrix; the parts of a step add up to a label, and the widest label sets its arrow. Results
 * are in points at full size, so the caller scales them for smaller type.
 */
#include "solution/medidas_latex.h"

#include "dialogue/operaciones.h"
#include "rational/rac.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace solucion {

namespace {

// Computer Modern at 10 pt, and its 7 pt and 5 pt for indices and fractions.
const double CIFRA = 5.0, CIFRA_INDICE = 4.07, CIFRA_SEGUNDO_INDICE = 3.1;
const double MENOS = 7.78, MENOS_INDICE = 6.2, FLECHA_INDICE = 8.2;
const double LETRA_INDICE = 5.5, LETRA_TEXTO_INDICE = 3.6;
const double DELIMITADOR_NULO = 1.2;
const double SEPARACION_COLUMNAS = 10.0, PARENTESIS = 7.5, REGLA = 0.4;
const double RENGLON = 12.0 * 1.3;
const double MARGEN_FLECHA = 10.0, FLECHA_MINIMA = 20.0, ESPACIO_RELACION = 5.56;

double cifras(std::int64_t v)
{
    int k = 1;
    // The argument is widened to 64 bits before the sign is dropped, so the lowest 32-bit value
    // does not overflow. 0 counts as one digit.
    for (v = v < 0 ? -v : v; v >= 10; v /= 10)
        ++k;
    return k;
}

double anchoDeEntrada(const rac& r)
{
    const double signo = r.num < 0 ? MENOS : 0;
    if (r.den == 1)
        return signo + cifras(r.num) * CIFRA;
    // The longer of numerator and denominator sets the width: -1/12 takes 7.78 + 2 * 4.07 + 2 *
    // 1.2 = 18.32.
    return signo + std::max(cifras(r.num), cifras(r.den)) * CIFRA_INDICE + 2 * DELIMITADOR_NULO;
}

// The constant of a step before its row, in an index: nothing for 1.
double anchoDeFactor(rac c)
{
    // A constant with denominator 0 skips normalDe and is measured as it stands, as a fraction.
    const rac f = c.den != 0 ? normalDe(c.num, c.den) : c;
    const std::int64_t num = f.num < 0 ? -static_cast<std::int64_t>(f.num) : f.num;
    if (f.den == 1)
        return num == 1 ? 0 : cifras(num) * CIFRA_INDICE;
    return std::max(cifras(num), cifras(f.den)) * CIFRA_SEGUNDO_INDICE + 2 * DELIMITADOR_NULO;
}

double anchoDeFila(const Notacion& notacion, int fila)
{
    // size() counts bytes, which equal letters only because the notation's letter is limited to
    // ASCII.
    return static_cast<double>(notacion.letra.size()) * LETRA_INDICE + cifras(fila) * CIFRA_SEGUNDO_INDICE;
}

double anchoDePaso(const Paso& paso, const Notacion& notacion)
{
    const double fi = anchoDeFila(notacion, paso.i);
    // The sign is read from both parts, since the denominator may be negative too; anchoDeFactor
    // leaves the sign out.
    const bool negativa = (paso.c.num < 0) != (paso.c.den < 0);
    switch (paso.codigo) {
    case CODIGO_MULTIPLICA:
        return 2 * fi + FLECHA_INDICE + (negativa ? MENOS_INDICE : 0) + anchoDeFactor(paso.c);
    case CODIGO_SUMA:
        // A sign is counted whether it is plus or minus. With a one-letter name, one-digit rows
        // and constant 3: 17.2 + 8.2 + 6.2 + 4.07 + 8.6 = 44.27.
        return 2 * fi + FLECHA_INDICE + MENOS_INDICE + anchoDeFactor(paso.c) + anchoDeFila(notacion, paso.j);
    default:
        return fi + FLECHA_INDICE + anchoDeFila(notacion, paso.j);
    }
}

} // namespace

double anchoDeMatriz(const Matriz& a, int barra)
{
    // n columns have n - 1 gaps between them; a bar adds one more gap and its rule. A barra of 0,
    // or one that leaves no column before it, adds nothing.
    double ancho = 2 * PARENTESIS + SEPARACION_COLUMNAS * (a.n - 1);
    if (barra > 0 && barra < a.n)
        ancho += SEPARACION_COLUMNAS + REGLA; // an array keeps its outer separations
    for (int j = 0; j < a.n; ++j) {
        double columna = 0;
        for (int i = 0; i < a.m; ++i)
            columna = std::max(columna, anchoDeEntrada(a.en(i, j)));
        ancho += columna;
    }
    return ancho;
}

// At 15.6 pt a row, 35 rows measure 546 pt.
double altoDeMatriz(const Matriz& a) { return a.m * RENGLON; }

double anchoDeFlecha(const Eslabon& eslabon, const Notacion& notacion)
{
    double rotulo = 0;
    if (eslabon.pasos.empty())
        rotulo = static_cast<double>(nombreDelEfecto({0}, eslabon.efecto).size()) * LETRA_TEXTO_INDICE;
    for (const Paso& paso : eslabon.pasos)
        rotulo = std::max(rotulo, anchoDePaso(paso, notacion));
    // The minimum holds for short labels: one of 4 pt gives max(14, 20) + 5.56 = 25.56.
    return std::max(rotulo + MARGEN_FLECHA, FLECHA_MINIMA) + ESPACIO_RELACION;
}

} // namespace solucion
