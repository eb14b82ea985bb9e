// The reduction of a matrix whose entries are, or each row of which can be
// brought to, integers: kept as integers over one common denominator (the
// last pivot) and, until a row takes a pivot, the factor that row was
// multiplied by. An entry then costs two products and one exact division,
// with no greatest common divisor until the end. The values are those of the
// row operations on fractions at every step, and so are the reports: an
// entry is taken this way only when bounds on the fractions' own numerators
// and denominators show that the short road of the row operations would
// take it; the first row not shown so goes back to fractions, and the row
// operations take it from there.
#include "matrix/normal.h"

#include "rational/entero.h"
#include "rational/proceso.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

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

// m/d in normal form, for |m| <= ENT_MAX and 0 < |d| < 2^62. The caller
// knows the value to be one the row operations reached, so in range.
rac racional(std::int64_t m, std::int64_t d)
{
    if (d < 0) {
        m = -m;
        d = -d;
    }
    if (m == 0)
        return {0, 1};
    if (d == 1)
        return {static_cast<int>(m), 1};
    const std::int64_t g = d <= ENT_MAX ? mcdPositivos(static_cast<int>(magnitud(m)), static_cast<int>(d))
                                        : std::gcd(magnitud(m), d);
    return {static_cast<int>(m / g), static_cast<int>(d / g)};
}

std::int64_t factor(const CaminoEntero& camino, int fila) { return camino.factor[fila]; }

// Back to fractions in the middle of the step at (i, j), before row desde:
// the columns it clears are over p in the rows done and in the pivot row,
// the rest as before the step.
void aFracciones(Matr A, int m, int n, const CaminoEntero& camino, int i, int desde, int p)
{
    for (int s = 0; s < m; ++s) {
        const bool hecha = s < desde || s == i;
        const std::int64_t antes = factor(camino, s) * camino.comun, despues = s == i ? p : factor(camino, s) * p;
        for (int k = 0; k < n; ++k) {
            const bool tocada = camino.unica[k] == -1 || camino.unica[k] == i;
            A[s][k] = racional(A[s][k].num, hecha && tocada ? despues : antes);
        }
    }
}

// The least common multiple of a row's denominators, or 0 beyond ENT_MAX.
int factorDeFila(const rac* X, int n)
{
    std::int64_t f = 1;
    for (int k = 0; k < n; ++k) {
        if (X[k].den == 1)
            continue;
        f = f / std::gcd(f, std::int64_t{X[k].den}) * X[k].den;
        if (f > ENT_MAX)
            return 0;
    }
    return static_cast<int>(f);
}

// Each row times the least common multiple of its denominators, when the
// integers this gives are within ENT_MAX; false, with nothing changed,
// otherwise.
bool filasAEnteros(Matr A, int m, int n, int* factores)
{
    for (int i = 0; i < m; ++i) {
        const int f = factorDeFila(A[i], n);
        if (f == 0)
            return false;
        for (int k = 0; k < n; ++k)
            if (magnitud(std::int64_t{A[i][k].num} * (f / A[i][k].den)) > ENT_MAX)
                return false;
        factores[i] = f;
    }
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            A[i][k] = {A[i][k].num * (factores[i] / A[i][k].den), 1};
    return true;
}

// What a row of the step needs: the pivot row, the columns it touches, the
// bounds of the short road for this row, and the pivot with the exact
// divisor by the common denominator.
struct FilaDelPaso {
    const rac* Y;
    const int* tocadas;
    int cuantas;
    std::int64_t limiteX, limiteProducto, limiteNueva;
    std::int64_t p;
    DivisorExacto divisor;
};

// Row X through the step, its entries as they were kept in antes; false
// when one of them is not shown safe.
bool eliminaEnFila(rac* X, std::int64_t alfa, const FilaDelPaso& paso, int* antes)
{
    // Local copies: the stores below could otherwise alias them.
    const rac* Y = paso.Y;
    const int *tocadas = paso.tocadas, cuantas = paso.cuantas;
    const std::int64_t E = ENT_MAX, p = paso.p, limiteX = paso.limiteX, limiteProducto = paso.limiteProducto,
                       limiteNueva = paso.limiteNueva;
    const DivisorExacto divisor = paso.divisor;
    bool dentro = true;
    for (int c = 0; c < cuantas; ++c) {
        const int k = tocadas[c];
        const std::int64_t x = X[k].num, producto = alfa * Y[k].num;
        const std::int64_t valor = divide(x * p - producto, divisor);
        // An addition of zero tests nothing; any entry must stay an int.
        // (& rather than &&: no branch to guess.)
        const bool xCabe = hasta(x, limiteX), productoCabe = hasta(producto, limiteProducto),
                   sumaCabe = hasta(valor, limiteNueva), esInt = hasta(valor, E);
        dentro = dentro & ((producto == 0) | (xCabe & productoCabe & sumaCabe)) & esInt;
        antes[k] = static_cast<int>(x);
        X[k].num = static_cast<int>(valor);
    }
    return dentro;
}

} // namespace

bool enterasDentro(Matr A, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            if (A[i][k].den != 1 || A[i][k].num < -ENT_MAX || A[i][k].num > ENT_MAX)
                return false;
    return true;
}

bool empiezaCaminoEntero(Matr A, int m, int n, bool enteras, CaminoEntero& camino)
{
    const std::uint64_t enteros = static_cast<std::uint64_t>(m) + 3 * static_cast<std::uint64_t>(n);
    int* espacio = enteros <= SIZE_MAX / sizeof(int)
                       ? static_cast<int*>(reservaTemporal(static_cast<std::size_t>(enteros) * sizeof(int)))
                       : nullptr;
    if (espacio == nullptr)
        return false;
    int* factores = espacio;
    std::fill(factores, factores + m, 1);
    if (!enteras && !filasAEnteros(A, m, n, factores)) {
        liberaTemporal(espacio);
        return false;
    }
    camino.comun = 1;
    camino.columnas = n;
    camino.factor = factores;
    camino.unica = espacio + m;
    camino.tocadas = camino.unica + n;
    camino.antes = camino.tocadas + n;
    for (int j = 0; j < n; ++j) {
        int nulas = 0, fila = -1;
        for (int i = 0; i < m; ++i) {
            if (A[i][j].num != 0)
                fila = i;
            else
                ++nulas;
        }
        camino.unica[j] = nulas == m - 1 ? fila : -1;
    }
    return true;
}

void dejaCaminoEntero(CaminoEntero& camino)
{
    liberaTemporal(camino.factor); // the one block of all four
    camino = CaminoEntero{};
}

void intercambiaEnCamino(CaminoEntero& camino, int i, int r)
{
    std::swap(camino.factor[i], camino.factor[r]);
    for (int k = 0; k < camino.columnas; ++k) {
        int& fila = camino.unica[k];
        if (fila == i)
            fila = r;
        else if (fila == r)
            fila = i;
    }
}

int pasoEntero(int i, int j, Matr A, int m, int n, CaminoEntero& camino)
{
    // Entry (r, k) is x = A[r][k]/(t comun), with t the row's factor; the
    // step adds alfa*y to it, with alfa = -A[r][j]/(t comun) and
    // y = A[i][k]/p. Taking these unreduced, the values the short road of
    // the row operations tests are at most
    //   the product's numerator   |A[r][j] A[i][k]|
    //   its denominator           t |comun p|
    //   x's numerator over it     |A[r][k]| t |comun p|
    //   the other one over it     |A[r][j] A[i][k]| t |comun|
    //   the common denominator    t^2 comun^2 |p|
    //   the sum over it           |new entry| t comun^2
    // and the fractions' own, in lowest terms, are no larger. The new entry
    // is (A[r][k] p - A[r][j] A[i][k]) / comun, an exact division. The
    // bounds are divided out once a step, and by t once a row.
    const std::int64_t E = ENT_MAX, p = A[i][j].num, d = camino.comun;
    const std::int64_t pAbs = magnitud(p), dAbs = magnitud(d);
    const bool cabenDenominadores = dAbs * dAbs <= E / pAbs;
    const std::int64_t cocienteX = E / (dAbs * pAbs), cocienteProducto = E / dAbs, cocienteNueva = E / (dAbs * dAbs);
    const std::int64_t cocienteFactor = cabenDenominadores ? E / (dAbs * dAbs * pAbs) : 0;
    const DivisorExacto divisor = divisorExacto(camino.comun);
    const rac* Y = A[i];

    // A column whose one non-zero entry is in another row than the pivot's
    // is not touched by the step: its entry is only brought over p, below.
    int* tocadas = camino.tocadas;
    int cuantas = 0;
    for (int k = 0; k < n; ++k)
        if (camino.unica[k] == -1 || camino.unica[k] == i)
            tocadas[cuantas++] = k;

    // The road touches every row of those columns, the row operations only
    // the rows to clear and the pivot row's non-zero entries, at several
    // times the cost each. On a large sparse matrix the row operations do
    // much less: leave it to them from here.
    std::int64_t filasPorLimpiar = 0, columnasNoNulas = 0;
    for (int r = 0; r < m; ++r)
        filasPorLimpiar += r != i && A[r][j].num != 0;
    for (int c = 0; c < cuantas; ++c)
        columnasNoNulas += Y[tocadas[c]].num != 0;
    const std::int64_t trabajo = std::int64_t{m - 1} * cuantas;
    if (trabajo > 4096 && trabajo > 3 * filasPorLimpiar * columnasNoNulas) {
        aFracciones(A, m, n, camino, i, 0, static_cast<int>(p));
        return 0;
    }

    int* antes = camino.antes;
    FilaDelPaso paso{Y, tocadas, cuantas, 0, 0, 0, p, divisor};
    for (int r = 0; r < m; ++r) {
        if (r == i)
            continue;
        rac* X = A[r];
        const std::int64_t t = factor(camino, r);
        // With no room for the denominators, any non-zero product fails.
        const bool cabe = cabenDenominadores && t * t <= cocienteFactor;
        const auto porFactor = [cabe, t](std::int64_t cociente) -> std::int64_t {
            if (!cabe)
                return 0;
            // Both below 2^31: the quicker 32-bit division, and none for t = 1.
            return t == 1 ? cociente : static_cast<std::uint32_t>(cociente) / static_cast<std::uint32_t>(t);
        };
        paso.limiteX = porFactor(cocienteX);
        paso.limiteProducto = porFactor(cocienteProducto);
        paso.limiteNueva = porFactor(cocienteNueva);
        if (!eliminaEnFila(X, X[j].num, paso, antes)) {
            for (int c = 0; c < cuantas; ++c)
                X[tocadas[c]].num = antes[tocadas[c]];
            aFracciones(A, m, n, camino, i, r, static_cast<int>(p));
            return r;
        }
    }

    // The untouched columns' one entry, over p.
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[k];
        if (fila != -1 && fila != i && magnitud(divide(A[fila][k].num * p, divisor)) > E) {
            aFracciones(A, m, n, camino, i, m, static_cast<int>(p));
            return m;
        }
    }
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[k];
        if (fila != -1 && fila != i)
            A[fila][k].num = static_cast<int>(divide(A[fila][k].num * p, divisor));
    }
    for (int c = 0; c < cuantas; ++c)
        camino.unica[tocadas[c]] = -1;
    camino.unica[j] = i; // the pivot column is cleared but for the pivot
    camino.factor[i] = 1;   // the pivot row is over p alone
    camino.comun = static_cast<int>(p);
    return -1;
}

void aRacionales(Matr A, int m, int n, const CaminoEntero& camino)
{
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            A[i][k] = racional(A[i][k].num, factor(camino, i) * camino.comun);
}
