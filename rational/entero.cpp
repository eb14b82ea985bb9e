/*
 * Finds the largest int, sets ENT_MAX one below it, and computes gcds, plus products and least
 * common multiples tested against that limit. fijaEntMax must run first: while ENT_MAX is 0,
 * prodEnt rejects every nonzero product.
 */
#include "rational/entero.h"
#include "services/salida.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

int ENT_MAX = 0;

namespace {

using Lim = std::numeric_limits<int>;

// True when truncating x toward zero gives a value of int; tested before any
// conversion so that no out-of-range double is ever converted.
bool truncadoCabe(double x)
{
    // Both bounds lie one past the range and are excluded: 2147483647.5 still truncates to an int,
    // 2147483648 does not fit.
    const double bajo = static_cast<double>(Lim::min()) - 1.0;
    const double alto = -static_cast<double>(Lim::min());
    return x > bajo && x < alto;
}

} // namespace

int entMax1(int inicio)
{
    // This climbs one at a time, so entMax passes a start just below the top.
    int v = inicio;
    // The successor is tested against the type's top before it is formed.
    while (v < Lim::max() && v + 1 > 0)
        ++v;
    return v;
}

int entMax()
{
    const int exponente = 8 * static_cast<int>(sizeof(int)) - 1;
    // With a 32-bit int, x starts at 2147483646 and doubles once; half of that is 2147483646
    // again, one step from the top.
    double x = std::pow(2.0, exponente) - 2.0;
    double t = x - 2.0;
    while (truncadoCabe(t) && static_cast<int>(t) > 0) {
        x = x + x;
        t = x - 5.0;
    }
    const double mitad = x / 2.0;
    const int inicio = truncadoCabe(mitad) ? static_cast<int>(mitad) : 0;
    return entMax1(inicio);
}

void fijaEntMax() { ENT_MAX = entMax() - 1; }

int prodEnt(int a, int b, int& ok)
{
    ok = 1;
    // Widened before multiplying, so the test sees the true product.
    const std::int64_t producto = static_cast<std::int64_t>(a) * b;
    if (!dentroDelLimite(producto)) {
        imprime("\nEntero MUY GRANDE: %d * %d\n", a, b);
        imprime("Entero maximo permitido : %d\n", ENT_MAX);
        ok = 0;
        return 0;
    }
    return static_cast<int>(producto);
}

int mcd(int a, int b)
{
    if (a <= 0 || b <= 0) {
        imprime(" ERROR: m.c.d. de numeros no positivos: %d %d.\n", a, b);
        return 1;
    }
    return mcdPositivos(a, b);
}

std::int64_t mcdGrandes(std::int64_t a, std::int64_t b) { return std::gcd(a, b); }

int mcm(int a, int b, int& ok)
{
    if (a <= 0 || b <= 0) {
        imprimeLinea(" ERROR: m.c.m. de numeros no positivos.");
        return 1;
    }
    const int g = mcd(a, b);
    // Dividing first means the value tested is the multiple itself: 6 and 4 give 3 * 4 = 12.
    const int resultado = prodEnt(a / g, b, ok);
    if (!ok)
        imprime(" en calculo de mcm ( %d, %d)\n", a, b);
    return resultado;
}
