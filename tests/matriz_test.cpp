/*
 * Checks the operations on matrices of fractions from the bottom up: making and copying a matrix,
 * the three row operations, the search for a pivot, pivoting, the reduced echelon form and the
 * inverse. Matrices are built from literal rows, changed in place by the call under test and read
 * back for comparison. Fractions are compared field by field, so 4/6 and 2/3 differ; where an
 * operation may leave its results unreduced, they are first brought to normal form. Calls that
 * print have their output captured, and those that overflow are also checked for their exit
 * status.
 */
#include "ayuda.h"
#include "matrix/gauss.h"
#include "matrix/pivote.h"

#include <gtest/gtest.h>

TEST(CreaMatr, ShapesAndRefusals)
{
    // No rows or no columns is a valid shape and gives a matrix that is not null; only a negative
    // size is refused for its sign.
    EXPECT_NE(creaMatr(0, 3), nullptr);
    EXPECT_NE(creaMatr(3, 0), nullptr);
    EXPECT_NE(creaMatr(0, 0), nullptr);
    EXPECT_EQ(creaMatr(-1, 3), nullptr);
    EXPECT_EQ(creaMatr(3, -1), nullptr);
    // More than any machine has: refused before anything is allocated (and
    // at the limit of a given memory, with the memory's tests).
    EXPECT_EQ(creaMatr(1000000, 2147483647), nullptr);
    EXPECT_EQ(creaMatr(2147483647, 2147483647), nullptr);

    Matr A = creaMatr(2, 3);
    ASSERT_NE(A, nullptr);
    A[1][2] = {5, 7}; // every entry can be written
    EXPECT_EQ(A[1][2], (rac{5, 7}));
}

TEST(A_iglB, CopiesEveryFieldAsStored)
{
    // 0/5 and 4/6 are left unreduced on purpose: a copy that normalised them would give 0/1 and
    // 2/3 and fail.
    Matr B = matrizDe({{{1, 2}, {0, 5}}, {{4, 6}, {-3, 1}}}, 2);
    Matr A = matrizDe({{{9, 1}, {9, 1}}, {{9, 1}, {9, 1}}}, 2);
    A_iglB(A, B, 2, 2);
    EXPECT_EQ(filasDe(A, 2, 2), filasDe(B, 2, 2));
    // Copying a matrix onto itself must leave it whole.
    A_iglB(A, A, 2, 2);
    EXPECT_EQ(filasDe(A, 2, 2), filasDe(B, 2, 2));
    A_iglB(A, matrizDe({{{7, 1}, {7, 1}}}, 2), 0, 2); // no rows: nothing changes
    EXPECT_EQ(filasDe(A, 2, 2), filasDe(B, 2, 2));
}

TEST(RowOperations, ExchangeScaleAndSum)
{
    Matr A = matrizDe({{{1, 2}, {0, 5}, {4, 6}}, {{1, 2}, {3, 1}, {-1, 1}}}, 3);
    const Filas antes = filasDe(A, 2, 3);

    interXY(A[0], A[1], 3);
    EXPECT_EQ(filasDe(A, 2, 3), (Filas{antes[1], antes[0]}));
    // The second exchange undoes the first, and exchanging a row with itself must not lose its
    // entries.
    interXY(A[0], A[1], 3);
    interXY(A[0], A[0], 3);
    EXPECT_EQ(filasDe(A, 2, 3), antes);

    // Scaling by 1 leaves the values, stored in normal form.
    alfaX({1, 1}, A[0], 3);
    // The row was 1/2, 0/5, 4/6: multiplying by 1 reduces even the entries whose value does not
    // change.
    EXPECT_EQ(filasDe(A, 1, 3)[0], (std::vector<rac>{{1, 2}, {0, 1}, {2, 3}}));
    alfaX({-3, 2}, A[0], 3);
    // 1/2 times -3/2 is -3/4, and 2/3 times -3/2 is -6/6, stored as -1/1.
    EXPECT_EQ(filasDe(A, 1, 3)[0], (std::vector<rac>{{-3, 4}, {0, 1}, {-1, 1}}));

    // Row 0 := row 0 - row 1: 1/2 - 1/2 is zero (stored as 0/d for some d),
    // row 1 keeps its entries as stored.
    Matr B = matrizDe({{{1, 2}, {5, 1}}, {{1, 2}, {0, 3}}}, 2);
    XMasAlfaY(B[0], {-1, 1}, B[1], 2);
    // Only the numerator and the sign of the denominator are fixed, so the sum is free to leave
    // the zero unreduced.
    EXPECT_EQ(B[0][0].num, 0);
    EXPECT_GT(B[0][0].den, 0);
    EXPECT_EQ(B[0][1], (rac{5, 1}));
    EXPECT_EQ(filasDe(B, 2, 2)[1], (std::vector<rac>{{1, 2}, {0, 3}}));

    // Same row twice: every entry becomes (1 + alfa) times itself.
    Matr C = matrizDe({{{1, 3}, {2, 1}}}, 2);
    // Both arguments are the same row, so each entry has to be read before it is overwritten: 1/3
    // + 1/3 is 2/3 and 2 + 2 is 4.
    XMasAlfaY(C[0], {1, 1}, C[0], 2);
    EXPECT_EQ(filasDe(C, 1, 2)[0], (std::vector<rac>{{2, 3}, {4, 1}}));
}

TEST(RowOperations, OverflowNamesAlphaFirst)
{
    // The first product, 65536 * 1, fits. The second is 4294967296, over the maximum of
    // 2147483646, and the run ends with status 1 after the message.
    const Resultado r = resultadoDe([] {
        Matr A = matrizDe({{{1, 1}, {65536, 1}}}, 2);
        alfaX({65536, 1}, A[0], 2);
    });
    EXPECT_EQ(r.salida, "\nEntero MUY GRANDE: 65536 * 65536\nEntero maximo permitido : 2147483646\n"
                        "en operacion  65536 * 65536\n\n");
    EXPECT_EQ(r.estado, 1);
}

TEST(PosNoNulo, FirstNonZeroInRange)
{
    Matr A = matrizDe({{{0, 1}}, {{0, 5}}, {{3, 1}}, {{4, 1}}}, 1);
    // The arguments after the matrix are the column and the first and last row, both included. Row
    // 1 holds 0/5, which is zero whatever its denominator, so the answer is row 2.
    EXPECT_EQ(posNoNulo(A, 0, 0, 3), 2);
    EXPECT_EQ(posNoNulo(A, 0, 3, 3), 3);
    EXPECT_EQ(posNoNulo(A, 0, 0, 1), -1);
    // Row 2 is not zero, but a range that ends before it starts is empty and gives -1.
    EXPECT_EQ(posNoNulo(A, 0, 2, 1), -1);
}

TEST(Pivoteo, RefusalsPrintAndChangeNothing)
{
    Matr A = matrizDe({{{0, 1}, {2, 1}}, {{3, 1}, {4, 1}}}, 2);
    const Filas antes = filasDe(A, 2, 2);
    // Rows and columns count from 0, so an index equal to the size, such as i = 2 with m = 2, is
    // already outside.
    const struct {
        int i, j;
        const char* salida;
    } casos[] = {
        {-1, 0, "\nERROR en pivoteo: i = -1 inadecuado;   m = 2\n\n"},
        {2, 0, "\nERROR en pivoteo: i = 2 inadecuado;   m = 2\n\n"},
        {0, 2, "\nERROR en pivoteo: j = 2 inadecuado;   n = 2\n\n"},
        {0, 0, "\nERROR en pivoteo: pivote nulo.\n\n"},
    };
    for (const auto& c : casos) {
        // Starts at a value other than 0, so that the 0 checked below must come from the call.
        int r = -1;
        EXPECT_EQ(capturaSalida([&] { r = pivoteo(c.i, c.j, A, 2, 2); }), c.salida);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(filasDe(A, 2, 2), antes);
    }
    EXPECT_EQ(pivoteo(1, 0, A, 2, 2), 1);
    // Row 1 is divided by its pivot 3, giving 1 and 4/3. Row 0 already has a zero in that column
    // and keeps its values.
    EXPECT_EQ(filasDe(A, 2, 2), (Filas{{{0, 1}, {2, 1}}, {{1, 1}, {4, 3}}}));
}

namespace {

// Values compared in normal form: erf leaves entries unreduced.
Filas normales(Filas f)
{
    // Works on its own copy of the rows, so the caller's stay as stored.
    for (auto& fila : f)
        for (auto& r : fila)
            revRac(r);
    return f;
}

} // namespace

TEST(Erf, PivotRuleAndShapes)
{
    // In "single row" the pivot is -2/3, so the row is multiplied by -3/2 and 4 becomes -6. In
    // "wide", row 1 less twice row 0 is 0 0 1 1, and row 0 less three times that is 1 2 0 1: the
    // column without a pivot keeps its 2.
    const struct {
        const char* nombre;
        Filas entrada, esperado;
    } casos[] = {
        {"pivot found below", enteros({{0, 1, 0}, {0, 0, 1}, {2, 0, 0}}), enteros({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})},
        {"leading zero column", enteros({{0, 2, 4}, {0, 1, 3}}), enteros({{0, 1, 0}, {0, 0, 1}})},
        {"single row", Filas{{{0, 1}, {-2, 3}, {4, 1}}}, Filas{{{0, 1}, {1, 1}, {-6, 1}}}},
        {"tall", enteros({{1, 2}, {2, 4}, {3, 7}}), enteros({{1, 0}, {0, 1}, {0, 0}})},
        {"wide", enteros({{1, 2, 3, 4}, {2, 4, 7, 9}}), enteros({{1, 2, 0, 1}, {0, 0, 1, 1}})},
        {"0/5 is never a pivot", Filas{{{0, 5}, {1, 1}}, {{3, 1}, {0, 1}}}, Filas{{{1, 1}, {0, 1}}, {{0, 1}, {1, 1}}}},
        {"identity", enteros({{1, 0}, {0, 1}}), enteros({{1, 0}, {0, 1}})},
    };
    for (const auto& c : casos) {
        // The width is taken from the first row, so each case needs at least one row.
        const int m = static_cast<int>(c.entrada.size()), n = static_cast<int>(c.entrada[0].size());
        Matr A = matrizDe(c.entrada, n);
        EXPECT_EQ(capturaSalida([&] { erf(A, m, n); }), "") << c.nombre;
        EXPECT_EQ(normales(filasDe(A, m, n)), c.esperado) << c.nombre;
    }
}

// The reduced form is unique, so the pivot rule shows only in the work done:
// here the first non-zero row below is taken, and scaling it overflows, where
// a later row (or a largest-entry rule) would not.
TEST(Erf, TakesTheFirstNonZeroRowBelow)
{
    // Row 0 starts with zero and row 1 is the first below that does not. Dividing it by 65536
    // multiplies 1/65536 by 1/65536, whose denominator does not fit.
    const Resultado r = resultadoDe([] {
        Matr A = matrizDe(Filas{{{0, 1}, {1, 1}}, {{65536, 1}, {1, 65536}}, {{1, 1}, {1, 1}}, {{70000, 1}, {1, 1}}}, 2);
        erf(A, 4, 2);
    });
    EXPECT_EQ(r.salida, "\nEntero MUY GRANDE: 65536 * 65536\nEntero maximo permitido : 2147483646\n"
                        "en operacion  1/65536 * 1/65536\n\n");
    EXPECT_EQ(r.estado, 1);
}

TEST(Erf, LeavesZeroMatricesAlone)
{
    Matr A = matrizDe({{{0, 3}, {0, 1}}, {{0, 7}, {0, 2}}}, 2);
    const Filas antes = filasDe(A, 2, 2);
    erf(A, 2, 2);
    EXPECT_EQ(filasDe(A, 2, 2), antes); // not even the denominators change
    // With no rows or no columns there is nothing to reduce, and the matrix is left untouched.
    erf(A, 0, 2);
    erf(A, 2, 0);
    EXPECT_EQ(filasDe(A, 2, 2), antes);
}

TEST(Inversa, InvertibleAndSingular)
{
    Matr A = matrizDe(enteros({{1, 2}, {3, 4}}), 2);
    // Returns 1 and leaves the inverse in the matrix itself, so the second call inverts the result
    // of the first and must give back 1 2 3 4.
    ASSERT_EQ(inversa(A, 2), 1);
    EXPECT_EQ(normales(filasDe(A, 2, 2)), (Filas{{{-2, 1}, {1, 1}}, {{3, 2}, {-1, 2}}}));
    ASSERT_EQ(inversa(A, 2), 1);
    EXPECT_EQ(normales(filasDe(A, 2, 2)), enteros({{1, 2}, {3, 4}}));

    // The first entry is zero although the matrix is invertible, so rows have to be exchanged.
    // This matrix is its own inverse.
    Matr P = matrizDe(enteros({{0, 1}, {1, 0}}), 2);
    ASSERT_EQ(inversa(P, 2), 1);
    EXPECT_EQ(normales(filasDe(P, 2, 2)), enteros({{0, 1}, {1, 0}}));

    Matr U = matrizDe(Filas{{{-2, 4}}}, 1);
    ASSERT_EQ(inversa(U, 1), 1);
    EXPECT_EQ(normales(filasDe(U, 1, 1)), (Filas{{{-2, 1}}}));

    for (const Filas& singular : {enteros({{1, 2}, {2, 4}}), enteros({{1, 2}, {0, 0}}), enteros({{3, 1}, {3, 1}}),
                                  Filas{{{0, 4}}}}) {
        const int a = static_cast<int>(singular.size());
        Matr S = matrizDe(singular, a);
        EXPECT_EQ(inversa(S, a), 0);
        // Compared as stored, without normalising: a singular matrix must come back untouched,
        // even to the 4 in 0/4.
        EXPECT_EQ(filasDe(S, a, a), singular);
    }
    // The matrix of size 0 counts as invertible.
    EXPECT_EQ(inversa(creaMatr(0, 0), 0), 1);
}
