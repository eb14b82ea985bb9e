// Matrices of integers, or of rows that can be brought to integers, take
// their own road through the reduction. Written with one entry in a form
// that is not normal (a/b as -a/-b), the same matrix goes the road of the
// row operations on fractions instead, which the other tests check against
// long-hand arithmetic. Both must leave the same values and print the same
// reports, whatever the size of the entries.
#include "ayuda.h"
#include "rational/salida.h"
#include "matrix/gauss.h"
#include "rational/entero.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <random>
#include <string>

namespace {

enum class Que { erf, inversa };

// What the reduction (or the inverse) prints, and the values it leaves.
Resultado corre(const Filas& f, Que que, bool disfrazada)
{
    return resultadoDe([&] {
        const int m = static_cast<int>(f.size()), n = m ? static_cast<int>(f[0].size()) : 0;
        Matr A = matrizDe(f, n);
        if (disfrazada && m > 0 && n > 0)
            A[0][0] = {-A[0][0].num, -A[0][0].den};
        if (que == Que::erf)
            erf(A, m, n);
        else
            imprime("inversa %d\n", inversa(A, m));
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < n; ++j) {
                // The road of fractions leaves sums unreduced.
                rac r = A[i][j];
                revRac(r);
                imprime(" %d/%d", r.num, r.den);
            }
            imprime("\n");
        }
    });
}

void mismoQueFracciones(const Filas& f, Que que, const std::string& nombre)
{
    const Resultado camino = corre(f, que, false), fracciones = corre(f, que, true);
    EXPECT_EQ(camino.salida, fracciones.salida) << nombre;
    EXPECT_EQ(camino.estado, fracciones.estado) << nombre;
}

} // namespace

// One case for each way off the road, and for staying on it.
TEST(CaminoEntero, EachWayBackToFractions)
{
    const struct {
        const char* nombre;
        Filas f;
        int estado;
    } casos[] = {
        {"small entries: on the road to the end", enteros({{2, 4, 1}, {1, 3, 5}, {7, 1, 2}}), 0},
        {"singular with a zero column and a repeated row", enteros({{0, 2, 4}, {0, 1, 2}, {0, 3, 5}}), 0},
        {"a column's one entry grows past the limit when brought over the pivot",
         enteros({{50000, 0}, {0, 50000}}), 0},
        {"a row's bound fails, then the product overflows", enteros({{50000, 1}, {1, 50000}}), 1},
        {"off the road at the third row of the second step, then an overflow",
         enteros({{3, 1, 1}, {1, 70000, 0}, {1, 0, 70000}}), 1},
        {"no room for the denominators at the second step", enteros({{50000, 1}, {1, 1}}), 0},
        {"the bound on x alone fails, then the sum overflows", enteros({{2, 2000000001}, {1, 1500000000}}), 1},
        {"the bound on x alone fails, on a later step", enteros({{5, -1073741792, 3}, {-1, 429496737, 6}}), 1},
        {"the bound on the product alone fails", enteros({{3, 1073741825}, {2, 715827882}}), 1},
        {"fractions: each row brought to integers", Filas{{{1, 2}, {1, 3}}, {{2, 5}, {-3, 7}}}, 0},
        {"fraction rows swapped", Filas{{{0, 1}, {1, 1}, {2, 1}}, {{1, 2}, {1, 3}, {1, 1}}, {{3, 4}, {0, 1}, {5, 1}}}, 0},
        {"fraction rows swapped, then off the road before the row swapped down takes a pivot",
         Filas{{{0, 1}, {1, 1}, {1, 1}}, {{1, 2}, {1, 3}, {1, 1}}, {{1, 1}, {1, 1}, {2147483646, 1}}}, 1},
        {"a fraction row's bound fails", Filas{{{1, 2}, {1, 3}}, {{2, 5}, {1073741823, 2}}}, 1},
        {"rows whose common denominator is beyond the limit",
         Filas{{{1, 65536}, {1, 65537}}, {{1, 1}, {1, 3}}}, 0},
        {"entries at the limit", enteros({{2147483646, 1}, {1, -2147483646}}), 1},
    };
    for (const auto& c : casos) {
        mismoQueFracciones(c.f, Que::erf, c.nombre);
        EXPECT_EQ(corre(c.f, Que::erf, false).estado, c.estado) << c.nombre;
        mismoQueFracciones(c.f, Que::inversa, c.nombre);
    }
}

using CaminoEnteroAleatorio = Aleatoria;

// A large sparse matrix leaves the road at once, to the row operations,
// which do far less on it; a dense one of the same size takes the road.
TEST_F(CaminoEnteroAleatorio, LargeSparseAndDense)
{
    Filas tridiagonal(70, std::vector<rac>(70, rac{0, 1})), densa = tridiagonal;
    std::uniform_int_distribution<int> entrada(-2, 2);
    for (std::size_t i = 0; i < 70; ++i) {
        tridiagonal[i][i] = {2, 1};
        if (i > 0)
            tridiagonal[i][i - 1] = tridiagonal[i - 1][i] = {-1, 1};
        for (auto& r : densa[i])
            r = {entrada(azar), 1};
    }
    mismoQueFracciones(tridiagonal, Que::erf, "tridiagonal");
    mismoQueFracciones(tridiagonal, Que::inversa, "tridiagonal");
    caso(densa);
    mismoQueFracciones(densa, Que::erf, "dense");
}

// Entries drawn as the fuzz target draws them: a 32-bit value shifted right
// by 0 to 31 places, so that every size comes up, kept within the limit as a
// data file's integers are, and on half of them a denominator from 2 to 5.
// The road is then left at every point of a step, before an overflow or
// not; square matrices are inverted too.
TEST_F(CaminoEnteroAleatorio, RandomMatricesMatchTheFractionRoad)
{
    std::uniform_int_distribution<int> tam(1, 5), corrimiento(0, 31), den(2, 5), moneda(0, 1), tipo(0, 9);
    std::uniform_int_distribution<std::uint32_t> bits;
    int desbordes = 0;
    for (int k = 0; k < 3000; ++k) {
        const int m = tam(azar), n = tam(azar);
        Filas f(static_cast<std::size_t>(m));
        for (auto& fila : f) {
            for (int j = 0; j < n; ++j) {
                const std::int32_t v = tipo(azar) < 2 ? 0 : static_cast<std::int32_t>(bits(azar)) >> corrimiento(azar);
                rac r{v < -ENT_MAX ? -ENT_MAX : (v > ENT_MAX ? ENT_MAX : v), moneda(azar) ? den(azar) : 1};
                revRac(r); // in normal form, as a printed matrix has it
                fila.push_back(r);
            }
        }
        if (m >= 2 && tipo(azar) < 3)
            f[1] = f[0]; // singular ones too
        caso(f);
        mismoQueFracciones(f, Que::erf, "erf");
        if (m == n)
            mismoQueFracciones(f, Que::inversa, "inversa");
        ASSERT_FALSE(HasFailure());
        desbordes += corre(f, Que::erf, false).estado == 1;
    }
    // The generator must reach overflows, and not only them.
    EXPECT_GT(desbordes, 200);
    EXPECT_LT(desbordes, 2800);
}
