// The two roads of the reduction, called by name on the same matrices: the
// integer road (finished by the road of fractions where it leaves) and the
// road of fractions alone must leave the same values and print the same
// reports, whatever the size of the entries. The road of fractions is
// checked against long-hand arithmetic elsewhere.
#include "ayuda.h"
#include "matrix/con_fracciones.h"
#include "matrix/gauss.h"
#include "matrix/sin_fracciones.h"
#include "rational/entero.h"
#include "services/salida.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

// Where the integer road ended, compared and printed by the expectations.
bool operator==(const RecorridoEntero& a, const RecorridoEntero& b)
{
    return a.fin == b.fin && (a.fin != FinDelCamino::dejado ||
                              (a.hasta.i == b.hasta.i && a.hasta.j == b.hasta.j && a.hasta.fila == b.hasta.fila));
}

std::ostream& operator<<(std::ostream& os, const RecorridoEntero& r)
{
    const char* const fines[] = {"not taken", "left", "finished"};
    os << fines[static_cast<int>(r.fin)];
    if (r.fin == FinDelCamino::dejado)
        os << " at (" << r.hasta.i << ", " << r.hasta.j << ") from row " << r.hasta.fila;
    return os;
}

namespace {

enum class Que { erf, inversa };

// The matrix to reduce: f itself, or [f | I] for the inverse.
Filas aReducir(const Filas& f, Que que)
{
    if (que == Que::erf)
        return f;
    Filas aumentada = f;
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < f.size(); ++j)
            aumentada[i].push_back({i == j ? 1 : 0, 1});
    return aumentada;
}

using Camino = std::function<void(Matr, int, int)>;

// The reduction by one road, what it printed and the values it left, each
// in normal form.
Resultado reduce(const Filas& f, Que que, Camino camino)
{
    const Filas b = aReducir(f, que);
    return resultadoDe([&] {
        const int m = static_cast<int>(b.size()), n = m ? static_cast<int>(b[0].size()) : 0;
        Matr A = matrizDe(b, n);
        camino(A, m, n);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < n; ++j) {
                rac x = A[i][j]; // the road of fractions leaves sums unreduced
                revRac(x);
                imprime(" %d/%d", x.num, x.den);
            }
            imprime("\n");
        }
    });
}

// The integer road as far as it goes, where it ended kept before the road
// of fractions takes up what it left (which may end the run).
void porElCaminoEntero(Matr A, int m, int n, RecorridoEntero& recorrido)
{
    const Entradas entradas = formaDeLasEntradas(A, m, n);
    recorrido = caminoEntero(A, m, n, entradas);
    if (recorrido.fin == FinDelCamino::dejado)
        erfConFraccionesDesde(A, m, n, recorrido.hasta, Entradas::normalesDentro);
    else if (recorrido.fin == FinDelCamino::noTomado)
        erfConFraccionesDesde(A, m, n, Avance{}, entradas);
}

// Both roads, the same bytes and status; what the integer road did. The
// integer road by name must give what its two halves give.
RecorridoEntero mismoPorAmbos(const Filas& f, Que que, const std::string& nombre, int* estado = nullptr)
{
    RecorridoEntero recorrido;
    const Resultado entero = reduce(f, que, [&](Matr A, int m, int n) { porElCaminoEntero(A, m, n, recorrido); });
    const Resultado fracciones = reduce(f, que, erfConFracciones);
    const Resultado porNombre = reduce(f, que, erfSinFracciones);
    EXPECT_EQ(entero.salida, fracciones.salida) << nombre;
    EXPECT_EQ(entero.estado, fracciones.estado) << nombre;
    EXPECT_EQ(porNombre.salida, entero.salida) << nombre;
    EXPECT_EQ(porNombre.estado, entero.estado) << nombre;
    if (estado != nullptr)
        *estado = entero.estado;
    return recorrido;
}

const FinDelCamino terminado = FinDelCamino::terminado, dejado = FinDelCamino::dejado;

} // namespace

// One case for each way off the road, and for staying on it: each says
// where the integer road must leave, and the roads must agree.
TEST(Caminos, EachWayBackToFractions)
{
    const struct {
        const char* nombre;
        Filas f;
        RecorridoEntero recorrido;
        int estado;
    } casos[] = {
        {"small entries: on the road to the end", enteros({{2, 4, 1}, {1, 3, 5}, {7, 1, 2}}), {terminado, {}}, 0},
        {"singular with a zero column and a repeated row", enteros({{0, 2, 4}, {0, 1, 2}, {0, 3, 5}}),
         {terminado, {}}, 0},
        {"a column's one entry grows past the limit when brought over the pivot",
         enteros({{50000, 0}, {0, 50000}}), {dejado, {1, 1, -1}}, 0},
        {"a row's bound fails, then the product overflows", enteros({{50000, 1}, {1, 50000}}), {dejado, {0, 0, 1}}, 1},
        {"off the road at the third row of the second step, then an overflow",
         enteros({{3, 1, 1}, {1, 70000, 0}, {1, 0, 70000}}), {dejado, {1, 1, 2}}, 1},
        {"no room for the denominators at the second step", enteros({{50000, 1}, {1, 1}}), {dejado, {1, 1, 0}}, 0},
        {"the bound on x alone fails, then the sum overflows", enteros({{2, 2000000001}, {1, 1500000000}}),
         {dejado, {0, 0, 1}}, 1},
        {"the bound on x alone fails, in a row of three columns", enteros({{5, -1073741792, 3}, {-1, 429496737, 6}}),
         {dejado, {0, 0, 1}}, 1},
        {"the bound on the product alone fails", enteros({{3, 1073741825}, {2, 715827882}}), {dejado, {0, 0, 1}}, 1},
        {"fractions: each row brought to integers", Filas{{{1, 2}, {1, 3}}, {{2, 5}, {-3, 7}}}, {terminado, {}}, 0},
        {"fraction rows swapped", Filas{{{0, 1}, {1, 1}, {2, 1}}, {{1, 2}, {1, 3}, {1, 1}}, {{3, 4}, {0, 1}, {5, 1}}},
         {terminado, {}}, 0},
        {"fraction rows swapped, then off the road before the row swapped down takes a pivot",
         Filas{{{0, 1}, {1, 1}, {1, 1}}, {{1, 2}, {1, 3}, {1, 1}}, {{1, 1}, {1, 1}, {2147483646, 1}}},
         {dejado, {0, 0, 2}}, 1},
        {"a fraction row whose factor's square is just within the room for the denominators",
         Filas{{{2, 1}, {1, 1}}, {{1, 32767}, {2, 32767}}}, {terminado, {}}, 0},
        {"a fraction row whose factor's square is just beyond it, though the factor is not",
         Filas{{{2, 1}, {1, 1}}, {{1, 32768}, {1, 16384}}}, {dejado, {0, 0, 1}}, 0},
        {"a fraction row too large to be brought to integers: not taken",
         Filas{{{1, 2}, {1, 3}}, {{2, 5}, {1073741823, 2}}}, {FinDelCamino::noTomado, {}}, 1},
        {"rows whose common denominator is beyond the limit", Filas{{{1, 65536}, {1, 65537}}, {{1, 1}, {1, 3}}},
         {FinDelCamino::noTomado, {}}, 0},
        {"entries at the limit", enteros({{2147483646, 1}, {1, -2147483646}}), {dejado, {0, 0, 1}}, 1},
    };
    for (const auto& c : casos) {
        int estado = -1;
        EXPECT_EQ(mismoPorAmbos(c.f, Que::erf, c.nombre, &estado), c.recorrido) << c.nombre;
        EXPECT_EQ(estado, c.estado) << c.nombre;
        mismoPorAmbos(c.f, Que::inversa, c.nombre);
    }
}

using CaminosAleatorios = Aleatoria;

// A large sparse matrix leaves the road at once, to the row operations,
// which do far less on it; a dense one of the same size takes the road.
TEST_F(CaminosAleatorios, LargeSparseAndDense)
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
    EXPECT_EQ(mismoPorAmbos(tridiagonal, Que::erf, "tridiagonal"), (RecorridoEntero{dejado, {0, 0, 0}}));
    EXPECT_EQ(mismoPorAmbos(tridiagonal, Que::inversa, "tridiagonal"), (RecorridoEntero{dejado, {0, 0, 0}}));
    caso(densa);
    EXPECT_NE(mismoPorAmbos(densa, Que::erf, "dense").fin, FinDelCamino::noTomado);
}

// Entries drawn as the fuzz target draws them: a 32-bit value shifted right
// by 0 to 31 places, so that every size comes up, kept within the limit as a
// data file's integers are, and on half of them a denominator from 2 to 5.
// The road is then left at every point of a step, before an overflow or
// not; square matrices are inverted too.
TEST_F(CaminosAleatorios, RandomMatricesMatchTheFractionRoad)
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
        int estado = 0;
        mismoPorAmbos(f, Que::erf, "erf", &estado);
        if (m == n)
            mismoPorAmbos(f, Que::inversa, "inversa");
        ASSERT_FALSE(HasFailure());
        desbordes += estado == 1;
    }
    // The generator must reach overflows, and not only them.
    EXPECT_GT(desbordes, 200);
    EXPECT_LT(desbordes, 2800);
}
