#include "matrix/matr.h"
#include "matrix/normal.h"

#include "rational/entero.h"
#include "rational/proceso.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

// An overcommitting allocator would hand out more than the machine has and
// the run would die while the rows are made; refuse such a size up front.
bool cabeEnMemoria(int filas, int cols)
{
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long tamPagina = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamPagina <= 0)
        return true;
    const std::uint64_t fisica = static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(tamPagina);
    const std::uint64_t porFila = 8 + 8 * static_cast<std::uint64_t>(cols) + 16;
    return filas == 0 || porFila <= fisica / static_cast<std::uint64_t>(filas);
}

// The row operations do nearly all of the arithmetic of a run, so they take
// a short road where it is safe: in 64 bits, when even the unreduced
// numerators and denominators are within ENT_MAX, so that no step of
// prodRac or sumaRac on the same values could fail. Anything else goes the
// plain road, which reports an overflow exactly as it must.

bool cabe(std::int64_t v) { return v <= ENT_MAX && -v <= ENT_MAX; }

// v/d in lowest terms, for 0 < d <= ENT_MAX and |v| < 2^31.
inline rac reducida(std::int64_t v, std::int64_t d)
{
    const auto num = static_cast<int>(v), den = static_cast<int>(d);
    if (num == 0)
        return {0, 1};
    if (den == 1)
        return {num, 1};
    const int g = mcdPositivos(num < 0 ? -num : num, den);
    return g == 1 ? rac{num, den} : rac{num / g, den / g};
}

// prodRac(alfa, x): its normal form is the reduced product.
rac escala(rac alfa, rac x)
{
    if (alfa.num != 0 && x.num != 0 && alfa.den >= 1 && x.den >= 1) {
        const std::int64_t p = std::int64_t{alfa.num} * x.num, q = std::int64_t{alfa.den} * x.den;
        if (cabe(p) && q <= ENT_MAX)
            return reducida(p, q);
    }
    return prodRac(alfa, x);
}

// sumaRac(x, prodRac(alfa, y)) by value, kept in lowest terms. When x is
// known to be in normal form already, adding zero leaves it as it is.
rac masProducto(rac x, rac alfa, rac y, bool xNormal)
{
    const bool xCabe = x.den >= 1 && cabe(x.num) && x.den <= ENT_MAX;
    if (alfa.num == 0 || y.num == 0) {
        if (!xCabe)
            return sumaRac(x, {0, 1});
        if (!xNormal)
            revRac(x); // adding 0/1 gives x in normal form
        return x;
    }
    if (xCabe && alfa.den >= 1 && y.den >= 1) {
        // x + p/q = (xn q + p xd) / (xd q); the plain road's values are these
        // reduced, so no larger.
        const std::int64_t p = std::int64_t{alfa.num} * y.num, q = std::int64_t{alfa.den} * y.den;
        if (cabe(p) && q <= ENT_MAX) {
            const std::int64_t a = x.num * q, b = p * x.den, d = x.den * q, suma = a + b;
            if (cabe(a) && cabe(b) && d <= ENT_MAX && suma <= 2147483647 && suma >= -2147483647)
                return reducida(suma, d);
        }
    }
    rac suma = sumaRac(x, prodRac(alfa, y));
    if (xNormal)
        revRac(suma);
    return suma;
}

} // namespace

Matr creaMatr(int filas, int cols)
{
    if (filas < 0 || cols < 0 || !cabeEnMemoria(filas, cols))
        return nullptr;
    Matr A = static_cast<Matr>(reservaMemoria(static_cast<std::size_t>(filas) * sizeof(rac*)));
    if (A == nullptr)
        return nullptr;
    for (int i = 0; i < filas; ++i) {
        A[i] = static_cast<rac*>(reservaMemoria(static_cast<std::size_t>(cols) * sizeof(rac)));
        if (A[i] == nullptr)
            return nullptr;
    }
    return A;
}

void A_iglB(Matr A, Matr B, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            A[i][j] = B[i][j];
}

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
    // The short road of masProducto, written out for the reduction's inner
    // loop: every entry is in normal form, so denominators are at least 1,
    // and a is within the limit only if x's numerator is.
    const std::int64_t limite = ENT_MAX;
    const auto dentro = [limite](std::int64_t v) { return v <= limite && -v <= limite; };
    for (int k = 0; k < n; ++k) {
        const rac x = X[k], y = Y[k];
        if (alfa.num == 0 || y.num == 0) {
            // Adding zero to an entry in normal form changes nothing, unless
            // the entry is beyond the limit, which the plain road reports.
            if (!dentro(x.num) || x.den > limite)
                X[k] = masProducto(x, alfa, y, true);
            continue;
        }
        const std::int64_t p = std::int64_t{alfa.num} * y.num, q = std::int64_t{alfa.den} * y.den;
        if (dentro(p) && q <= limite) {
            const std::int64_t a = x.num * q, b = p * x.den, d = x.den * q, suma = a + b;
            if (dentro(a) && dentro(b) && d <= limite && suma <= 2147483647 && suma >= -2147483647) {
                X[k] = reducida(suma, d);
                continue;
            }
        }
        X[k] = masProducto(x, alfa, y, true);
    }
}

bool enFormaNormal(Matr A, int m, int n)
{
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            const rac r = A[i][j];
            if (r.den < 1 || (r.num == 0 && r.den != 1) || r.num == std::numeric_limits<int>::min())
                return false;
            if (r.num != 0 && r.den != 1 && mcd(r.num < 0 ? -r.num : r.num, r.den) != 1)
                return false;
        }
    }
    return true;
}

void faltaMemoria()
{
    std::printf("\n MEMORIA INSUFICIENTE.\n\n");
    terminaProceso(1);
}
