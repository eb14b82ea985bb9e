#include "matrix/filas_normales.h"
#include "matrix/matr.h"

#include "rational/entero.h"

#include <cassert>
#include <cstdint>

namespace {

// The row operations do nearly all of the arithmetic of a run, so they take
// a short road where it is safe: in 64 bits, when even the unreduced
// numerators and denominators are within ENT_MAX, so that no step of
// prodRac or sumaRac on the same values could fail. Anything else goes the
// plain road, which reports an overflow exactly as it must.

// prodRac(alfa, x): its normal form is the reduced product.
rac escala(rac alfa, rac x)
{
    if (alfa.num == 0 || x.num == 0)
        return {0, 1}; // prodRac's own first step
    if (alfa.den >= 1 && x.den >= 1) {
        const std::int64_t p = std::int64_t{alfa.num} * x.num, q = std::int64_t{alfa.den} * x.den;
        if (dentroDelLimite(p) && q <= ENT_MAX)
            return normalDe(p, q);
    }
    return prodRac(alfa, x);
}

// The short road of x + alfa*y, for non-zero alfa and y and denominators of
// at least 1: true, with the sum in lowest terms, when it can be taken. The
// sum itself may reach SUMA_MAXIMA (the limit of the plain road) or, for
// callers that keep every entry within ENT_MAX, a lower limiteSuma.
inline bool sumaCorta(rac x, rac alfa, rac y, std::int64_t limite, std::int64_t limiteSuma, rac& suma)
{
    // x + p/q = (xn q + p xd) / (xd q). The plain road's values are these
    // reduced, so no larger; and a is within the limit only if xn is.
    const std::int64_t p = std::int64_t{alfa.num} * y.num, q = std::int64_t{alfa.den} * y.den;
    if (!dentroDe(p, limite) || q > limite)
        return false;
    const std::int64_t a = x.num * q, b = p * x.den, d = x.den * q, total = a + b;
    if (!dentroDe(a, limite) || !dentroDe(b, limite) || d > limite || !dentroDe(total, limiteSuma))
        return false;
    suma = normalDe(total, d);
    return true;
}

// sumaRac(x, prodRac(alfa, y)) by value. When x is known to be in normal
// form already, adding zero leaves it as it is, and a sum is kept so too.
rac masProducto(rac x, rac alfa, rac y, bool xNormal)
{
    if (alfa.num == 0 || y.num == 0) {
        if (!dentroDelLimite(x))
            return sumaRac(x, {0, 1});
        if (!xNormal)
            revRac(x); // adding 0/1 gives x in normal form
        return x;
    }
    rac suma;
    if (x.den >= 1 && alfa.den >= 1 && y.den >= 1 && sumaCorta(x, alfa, y, ENT_MAX, SUMA_MAXIMA, suma))
        return suma;
    suma = sumaRac(x, prodRac(alfa, y));
    if (xNormal)
        revRac(suma);
    return suma;
}

} // namespace

void interXY(rac* X, rac* Y, int n)
{
    for (int k = 0; k < n; ++k) {
        const rac t = X[k];
        X[k] = Y[k];
        Y[k] = t;
    }
}

void alfaX(rac alfa, rac* X, int n)
{
    for (int k = 0; k < n; ++k)
        X[k] = escala(alfa, X[k]);
}

void XMasAlfaY(rac* X, rac alfa, rac* Y, int n)
{
    // prodRac would normalise its own copy of alfa for every entry; once is
    // the same. (A zero denominator is left to prodRac, which reports it.)
    if (alfa.den != 0)
        revRac(alfa);
    for (int k = 0; k < n; ++k)
        X[k] = masProducto(X[k], alfa, Y[k], false);
}

void XMasAlfaYNormal(rac* X, rac alfa, const rac* Y, int n)
{
    // masProducto, with its tests of the denominators left out: in normal
    // form they are at least 1.
    for (int k = 0; k < n; ++k) {
        const rac x = X[k], y = Y[k];
        if (y.num == 0 || alfa.num == 0) {
            // Adding zero changes nothing, unless the entry is beyond the
            // limit, which the plain road reports.
            if (!dentroDelLimite(x)) [[unlikely]]
                X[k] = masProducto(x, alfa, y, true);
            continue;
        }
        if (!sumaCorta(x, alfa, y, ENT_MAX, SUMA_MAXIMA, X[k]))
            X[k] = masProducto(x, alfa, y, true);
        assert(esNormal(X[k]));
    }
}

bool XMasAlfaYNormalDentro(rac* X, rac alfa, const rac* Y, int n, const int* columnas, int cuantas)
{
    // Adding zero to an entry in normal form and within the limit is no
    // work at all, and no sum is let beyond the limit unnoticed.
    if (alfa.num == 0)
        return true;
    bool siguenDentro = true;
    const int visitas = columnas != nullptr ? cuantas : n;
    for (int c = 0; c < visitas; ++c) {
        const int k = columnas != nullptr ? columnas[c] : c;
        const rac y = Y[k];
        if (y.num == 0)
            continue;
        const rac x = X[k];
        if (!sumaCorta(x, alfa, y, ENT_MAX, ENT_MAX, X[k])) {
            X[k] = masProducto(x, alfa, y, true);
            siguenDentro = siguenDentro && dentroDelLimite(X[k]);
        }
        assert(esNormal(X[k]));
    }
    return siguenDentro;
}
