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
#include "matrix/sin_fracciones.h"

#include "matrix/pivote.h"
#include "rational/entero.h"
#include "services/proceso.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <numeric>
#include <utility>

#if defined(OPFILAS_COMPROBADA) && defined(NDEBUG)
#error "a checked build must keep its assertions"
#endif

namespace {

// The road's state: the common denominator, each row's factor until it
// takes a pivot, and for each column the one row that may hold a non-zero
// entry (-1: more than one). Its arrays are one block of scratch.
struct CaminoEntero {
    int comun = 1;
    int columnas = 0;
    int* factor = nullptr;  // m
    int* unica = nullptr;   // n
    int* tocadas = nullptr; // n: room for a step's work
    int* antes = nullptr;   // n
};

// v / d for an exact multiple v of d != 0: the power of two shifted out,
// then a product by the inverse of d's odd part modulo 2^64, much faster
// than a division.
struct DivisorExacto {
    int doses;
    std::uint64_t inverso;
    int valor;
};

DivisorExacto divisorExacto(int d)
{
    const int doses = std::countr_zero(static_cast<unsigned>(d));
    const auto impar = static_cast<std::uint64_t>(static_cast<std::int64_t>(d) >> doses);
    std::uint64_t inv = impar * 3 ^ 2; // right in the low 5 bits
    for (int paso = 0; paso < 4; ++paso)
        inv *= 2 - impar * inv; // each step doubles the bits that are right
    return {doses, inv, d};
}

std::int64_t divide(std::int64_t v, DivisorExacto d)
{
    const auto cociente = static_cast<std::int64_t>(static_cast<std::uint64_t>(v >> d.doses) * d.inverso);
    assert(cociente * d.valor == v); // exact, or the road is wrong
    return cociente;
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
            A[s][k] = normalDe(A[s][k].num, hecha && tocada ? despues : antes);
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
        const bool xCabe = dentroDe(x, limiteX), productoCabe = dentroDe(producto, limiteProducto),
                   sumaCabe = dentroDe(valor, limiteNueva), esInt = dentroDe(valor, E);
        dentro = dentro & ((producto == 0) | (xCabe & productoCabe & sumaCabe)) & esInt;
        antes[k] = static_cast<int>(x);
        X[k].num = static_cast<int>(valor);
    }
    return dentro;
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

// The bounds of a pivot step at p over the common denominator d, before
// each row's factor t is divided out. Entry (r, k) is x = A[r][k]/(t d);
// the step adds alfa*y to it, with alfa = -A[r][j]/(t d) and
// y = A[i][k]/p. Taking these unreduced, the values the short road of the
// row operations tests are at most
//   the product's numerator   |A[r][j] A[i][k]|
//   its denominator           t |d p|
//   x's numerator over it     |A[r][k]| t |d p|
//   the other one over it     |A[r][j] A[i][k]| t |d|
//   the common denominator    t^2 d^2 |p|
//   the sum over it           |new entry| t d^2
// and the fractions' own, in lowest terms, are no larger. The new entry is
// (A[r][k] p - A[r][j] A[i][k]) / d, an exact division.
struct CotasDelPaso {
    bool cabenDenominadores;
    std::int64_t cocienteX, cocienteProducto, cocienteNueva, cocienteFactor;
};

CotasDelPaso cotasDelPaso(std::int64_t p, std::int64_t d)
{
    const std::int64_t E = ENT_MAX, pAbs = magnitud(p), dAbs = magnitud(d);
    const bool caben = dAbs * dAbs <= E / pAbs;
    return {caben, E / (dAbs * pAbs), E / dAbs, E / (dAbs * dAbs), caben ? E / (dAbs * dAbs * pAbs) : 0};
}

// The bounds for a row of factor t: all 0 when there is no room for the
// denominators, so that any non-zero product fails. The common denominator
// the short road tests holds t twice, x's and alfa's: hence t * t. With t
// alone the short road could decline where this road went on, and the plain
// one would give the same values and reports: no output could show it, only
// where the road leaves.
void cotasDeFila(const CotasDelPaso& cotas, std::int64_t t, FilaDelPaso& paso)
{
    const bool cabe = cotas.cabenDenominadores && t * t <= cotas.cocienteFactor;
    const auto porFactor = [cabe, t](std::int64_t cociente) -> std::int64_t {
        if (!cabe)
            return 0;
        // Both below 2^31: the quicker 32-bit division, and none for t = 1.
        return t == 1 ? cociente : static_cast<std::uint32_t>(cociente) / static_cast<std::uint32_t>(t);
    };
    paso.limiteX = porFactor(cotas.cocienteX);
    paso.limiteProducto = porFactor(cotas.cocienteProducto);
    paso.limiteNueva = porFactor(cotas.cocienteNueva);
}

// The columns the step at row i touches, into camino.tocadas; their number.
// A column whose one non-zero entry is in another row than the pivot's is
// left alone: its entry is only brought over p.
int columnasTocadas(const CaminoEntero& camino, int i, int n)
{
    int cuantas = 0;
    for (int k = 0; k < n; ++k)
        if (camino.unica[k] == -1 || camino.unica[k] == i)
            camino.tocadas[cuantas++] = k;
    return cuantas;
}

// The road touches every row of those columns, the row operations only the
// rows to clear and the pivot row's non-zero entries, at several times the
// cost each: on a large sparse matrix they do much less. A step of no more
// entries than PASO_PEQUENO stays on the road, whatever they are; an entry
// of the row operations counts as COSTE_FRACCIONES of the road's.
const std::int64_t PASO_PEQUENO = 4096, COSTE_FRACCIONES = 3;

bool mejorConFracciones(Matr A, int m, int i, int j, const int* tocadas, int cuantas)
{
    std::int64_t filasPorLimpiar = 0, columnasNoNulas = 0;
    for (int r = 0; r < m; ++r)
        filasPorLimpiar += r != i && A[r][j].num != 0;
    for (int c = 0; c < cuantas; ++c)
        columnasNoNulas += A[i][tocadas[c]].num != 0;
    const std::int64_t trabajo = std::int64_t{m - 1} * cuantas;
    return trabajo > PASO_PEQUENO && trabajo > COSTE_FRACCIONES * filasPorLimpiar * columnasNoNulas;
}

// Every row but the pivot's through the step; the first row not shown safe,
// restored as it was, or m when all are done.
int eliminaFilas(int i, int j, Matr A, int m, CaminoEntero& camino, const FilaDelPaso& modelo, const CotasDelPaso& cotas)
{
    FilaDelPaso paso = modelo;
    for (int r = 0; r < m; ++r) {
        if (r == i)
            continue;
        rac* X = A[r];
        cotasDeFila(cotas, factor(camino, r), paso);
        if (!eliminaEnFila(X, X[j].num, paso, camino.antes)) {
            for (int c = 0; c < paso.cuantas; ++c)
                X[paso.tocadas[c]].num = camino.antes[paso.tocadas[c]];
            return r;
        }
    }
    return m;
}

// The untouched columns' one entry brought over p; false, with nothing
// changed, when one would pass ENT_MAX.
bool columnasIntactasSobreP(int i, Matr A, int n, const CaminoEntero& camino, std::int64_t p, DivisorExacto divisor)
{
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[k];
        if (fila != -1 && fila != i && !dentroDelLimite(divide(A[fila][k].num * p, divisor)))
            return false;
    }
    for (int k = 0; k < n; ++k) {
        const int fila = camino.unica[k];
        if (fila != -1 && fila != i)
            A[fila][k].num = static_cast<int>(divide(A[fila][k].num * p, divisor));
    }
    return true;
}

// How a pivot step on the road ended: done on it, or left to the road of
// fractions from row fila (m: with every row done), every entry back in
// normal form.
struct FinDelPaso {
    bool hecho;
    int fila;
};

FinDelPaso pasoEntero(int i, int j, Matr A, int m, int n, CaminoEntero& camino)
{
    const std::int64_t p = A[i][j].num;
    const int cuantas = columnasTocadas(camino, i, n);
    if (mejorConFracciones(A, m, i, j, camino.tocadas, cuantas)) {
        aFracciones(A, m, n, camino, i, 0, static_cast<int>(p));
        return {false, 0};
    }
    const DivisorExacto divisor = divisorExacto(camino.comun);
    const FilaDelPaso paso{A[i], camino.tocadas, cuantas, 0, 0, 0, p, divisor};
    const int fila = eliminaFilas(i, j, A, m, camino, paso, cotasDelPaso(p, camino.comun));
    if (fila < m || !columnasIntactasSobreP(i, A, n, camino, p, divisor)) {
        aFracciones(A, m, n, camino, i, fila, static_cast<int>(p));
        return {false, fila};
    }
    for (int c = 0; c < cuantas; ++c)
        camino.unica[camino.tocadas[c]] = -1;
    camino.unica[j] = i;   // the pivot column is cleared but for the pivot
    camino.factor[i] = 1;  // the pivot row is over p alone
    camino.comun = static_cast<int>(p);
    return {true, m};
}

// Every entry back in normal form, at the end of the road.
void aRacionales(Matr A, int m, int n, const CaminoEntero& camino)
{
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            A[i][k] = normalDe(A[i][k].num, factor(camino, i) * camino.comun);
}

[[maybe_unused]] bool todasNormales(Matr A, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            if (!esNormal(A[i][k]))
                return false;
    return true;
}

} // namespace

RecorridoEntero caminoEntero(Matr A, int m, int n, Entradas entradas)
{
    CaminoEntero camino;
    if (entradas < Entradas::normalesDentro ||
        !empiezaCaminoEntero(A, m, n, entradas == Entradas::enteras, camino))
        return {FinDelCamino::noTomado, Avance{}};

    // The loop of the road of fractions, with the integer step.
    RecorridoEntero recorrido{FinDelCamino::terminado, Avance{}};
    int i = 0;
    for (int j = 0; i < m && j < n; ++j) {
        if (A[i][j].num == 0) {
            const int r = posNoNulo(A, j, i + 1, m - 1);
            if (r == -1)
                continue;
            interXY(A[i], A[r], n);
            intercambiaEnCamino(camino, i, r);
        }
        const FinDelPaso paso = pasoEntero(i, j, A, m, n, camino);
        if (!paso.hecho) {
            recorrido.hasta = paso.fila < m ? Avance{i, j, paso.fila} : Avance{i + 1, j + 1, -1};
            recorrido.fin = FinDelCamino::dejado;
            break;
        }
        ++i;
    }
    if (recorrido.fin == FinDelCamino::terminado)
        aRacionales(A, m, n, camino);
    dejaCaminoEntero(camino);
    assert(todasNormales(A, m, n));
    return recorrido;
}
