// The reduction of a matrix of integers, kept as integers over one common
// denominator (the last pivot): an entry then costs two products and one
// exact division, with no greatest common divisor until the end. The values
// are those of the row operations on fractions at every step, and so are the
// reports: an entry is taken this way only when bounds on the fractions' own
// numerators and denominators show that the short road of the row
// operations would take it; the first row not shown so goes back to
// fractions, and the row operations take it from there.
#include "matrix/normal.h"

#include "rational/entero.h"

#include <bit>
#include <cstdint>

namespace {

std::int64_t magnitud(std::int64_t v) { return v < 0 ? -v : v; }

// |v| <= limite, for 0 <= limite and |v| < 2^62: one unsigned comparison.
bool hasta(std::int64_t v, std::int64_t limite)
{
    return static_cast<std::uint64_t>(v + limite) <= static_cast<std::uint64_t>(2 * limite);
}

// v / d for an exact multiple v of d != 0: the power of two shifted out,
// then a product by the inverse of d's odd part modulo 2^64, much faster
// than a division.
struct DivisorExacto {
    int doses;
    std::uint64_t inverso;
};

DivisorExacto divisorExacto(int d)
{
    const int doses = std::countr_zero(static_cast<unsigned>(d));
    const auto impar = static_cast<std::uint64_t>(static_cast<std::int64_t>(d) >> doses);
    std::uint64_t inv = impar * 3 ^ 2; // right in the low 5 bits
    for (int paso = 0; paso < 4; ++paso)
        inv *= 2 - impar * inv; // each step doubles the bits that are right
    return {doses, inv};
}

std::int64_t divide(std::int64_t v, DivisorExacto d)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(v >> d.doses) * d.inverso);
}

// m/d in normal form, for |m|, |d| <= ENT_MAX and d != 0.
rac racional(int m, int d)
{
    if (d < 0) {
        m = -m;
        d = -d;
    }
    if (m == 0)
        return {0, 1};
    if (d == 1)
        return {m, 1};
    const int g = mcdPositivos(m < 0 ? -m : m, d);
    return {m / g, d / g};
}

// Back to fractions in the middle of the step at (i, j), before row desde:
// the columns it clears are over the pivot p in the rows done and in the
// pivot row, over comun elsewhere; the other columns are all over comun.
void aFracciones(Matr A, int m, int n, const CaminoEntero& camino, int i, int desde, int p)
{
    for (int s = 0; s < m; ++s) {
        const bool hecha = s < desde || s == i;
        for (int k = 0; k < n; ++k) {
            const bool tocada = camino.unica[static_cast<std::size_t>(k)] == -1 || camino.unica[static_cast<std::size_t>(k)] == i;
            A[s][k] = racional(A[s][k].num, hecha && tocada ? p : camino.comun);
        }
    }
}

} // namespace

bool empiezaCaminoEntero(Matr A, int m, int n, CaminoEntero& camino)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (A[i][j].den != 1 || A[i][j].num < -ENT_MAX || A[i][j].num > ENT_MAX)
                return false;
    camino.comun = 1;
    camino.antes.assign(static_cast<std::size_t>(n), 0);
    camino.unica.assign(static_cast<std::size_t>(n), -1);
    for (int j = 0; j < n; ++j) {
        int nulas = 0, fila = -1;
        for (int i = 0; i < m; ++i) {
            if (A[i][j].num != 0)
                fila = i;
            else
                ++nulas;
        }
        if (nulas == m - 1)
            camino.unica[static_cast<std::size_t>(j)] = fila;
    }
    return true;
}

void intercambiaEnCamino(CaminoEntero& camino, int i, int r)
{
    for (int& fila : camino.unica) {
        if (fila == i)
            fila = r;
        else if (fila == r)
            fila = i;
    }
}

int pasoEntero(int i, int j, Matr A, int m, int n, CaminoEntero& camino)
{
    // Entry (r, k) is x = A[r][k]/comun; the step adds alfa*y to it, with
    // alfa = -A[r][j]/comun and y = A[i][k]/p. Taking these unreduced, the
    // values the short road of the row operations tests are at most
    //   the product's numerator   |A[r][j] A[i][k]|
    //   its denominator           |comun p|
    //   x's numerator over it     |A[r][k] comun p|
    //   the other one over it     |A[r][j] A[i][k] comun|
    //   the common denominator    comun^2 |p|
    //   the sum over it           comun^2 |new entry|
    // and the fractions' own, in lowest terms, are no larger. The new entry
    // is (A[r][k] p - A[r][j] A[i][k]) / comun, an exact division.
    const std::int64_t E = ENT_MAX, p = A[i][j].num, d = camino.comun;
    const bool cabenDenominadores = d * d <= E / magnitud(p);
    // With no room for the denominators, any non-zero product fails.
    const std::int64_t limiteX = cabenDenominadores ? E / magnitud(d * p) : 0;
    const std::int64_t limiteProducto = cabenDenominadores ? E / magnitud(d) : 0;
    const std::int64_t limiteNueva = cabenDenominadores ? E / (d * d) : 0;
    const DivisorExacto divisor = divisorExacto(camino.comun);
    const rac* Y = A[i];

    // A column whose one non-zero entry is in another row than the pivot's
    // is not touched by the step: its entry is only brought over p, below.
    std::vector<int>& tocadas = camino.tocadas;
    tocadas.clear();
    for (int k = 0; k < n; ++k)
        if (camino.unica[static_cast<std::size_t>(k)] == -1 || camino.unica[static_cast<std::size_t>(k)] == i)
            tocadas.push_back(k);

    int* antes = camino.antes.data();
    for (int r = 0; r < m; ++r) {
        if (r == i)
            continue;
        rac* X = A[r];
        const std::int64_t alfa = X[j].num;
        bool dentro = true;
        for (const int k : tocadas) {
            const std::int64_t x = X[k].num, producto = alfa * Y[k].num;
            const std::int64_t valor = divide(x * p - producto, divisor);
            // An addition of zero tests nothing; any entry must stay an int.
            // (& rather than &&: no branch to guess.)
            const bool xCabe = hasta(x, limiteX), productoCabe = hasta(producto, limiteProducto),
                       sumaCabe = hasta(valor, limiteNueva), esInt = hasta(valor, E);
            dentro = dentro & ((producto == 0) | (xCabe & productoCabe & sumaCabe)) & esInt;
            antes[k] = X[k].num;
            X[k].num = static_cast<int>(valor);
        }
        if (!dentro) {
            for (const int k : tocadas)
                X[k].num = antes[k];
            aFracciones(A, m, n, camino, i, r, static_cast<int>(p));
            return r;
        }
    }

    // The untouched columns' one entry, over p.
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[static_cast<std::size_t>(k)];
        if (fila != -1 && fila != i && magnitud(divide(A[fila][k].num * p, divisor)) > E) {
            aFracciones(A, m, n, camino, i, m, static_cast<int>(p));
            return m;
        }
    }
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[static_cast<std::size_t>(k)];
        if (fila != -1 && fila != i)
            A[fila][k].num = static_cast<int>(divide(A[fila][k].num * p, divisor));
    }
    for (const int k : tocadas)
        camino.unica[static_cast<std::size_t>(k)] = -1;
    camino.unica[static_cast<std::size_t>(j)] = i; // the pivot column is cleared but for the pivot
    camino.comun = static_cast<int>(p);
    return -1;
}

void aRacionales(Matr A, int m, int n, const CaminoEntero& camino)
{
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            A[i][k] = racional(A[i][k].num, camino.comun);
}
