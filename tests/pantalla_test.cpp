/*
 * Checks the width functions and the matrix printers against literal text, capturing what they
 * write to standard output. Matrices are built from rows of fractions by matrizDe and read back by
 * filasDe after printing, because escrMatr also changes the entries it is given. The widths
 * asserted first explain the layouts asserted later, where each column is as wide as its longest
 * entry.
 */
#include "ayuda.h"
#include "display/pantalla.h"

#include <gtest/gtest.h>

TEST(Anchos, IntegersAndRationals)
{
    // A minus sign takes a column. The last value is written as a subtraction because 2147483648
    // does not fit an int.
    const int enteros[][2] = {{0, 1}, {7, 1}, {-7, 2}, {999999, 6}, {1000000, 7}, {-2147483646, 11},
                              {2147483647, 10}, {-2147483647 - 1, 11}};
    for (const auto& c : enteros)
        EXPECT_EQ(numColEnt(c[0]), c[1]) << c[0];
    // A zero numerator prints as 0 whatever its denominator, while 2/2 is measured unreduced, as
    // three characters.
    const std::pair<rac, int> racionales[] = {{{0, 5}, 1}, {{-5, 1}, 2}, {{-1, 2}, 4}, {{10, 3}, 4}, {{2, 2}, 3}};
    for (const auto& [r, ancho] : racionales)
        EXPECT_EQ(numColRac(r), ancho) << texto(r);
    EXPECT_EQ(maxi(3, 5), 5);
    EXPECT_EQ(maxi(5, 3), 5);
}

TEST(EscrMatr, AlignsColumnsAndNormalisesInPlace)
{
    const struct {
        const char* nombre;
        Filas entrada;
        const char* salida;
        Filas despues;
    } casos[] = {
        {"example", {{{1, 1}, {2, 4}}, {{-3, 1}, {10, 1}}}, "   1  1/2\n  -3   10\n", {{{1, 1}, {1, 2}}, {{-3, 1}, {10, 1}}}},
        {"zero", {{{0, 5}}}, "  0\n", {{{0, 1}}}},
        {"reduced", {{{4, 6}}}, "  2/3\n", {{{2, 3}}}},
        {"digits", {{{999999, 1}}, {{1000000, 1}}}, "   999999\n  1000000\n", {{{999999, 1}}, {{1000000, 1}}}},
        {"signs", {{{0, 1}}, {{5, 1}}, {{-2, 1}}}, "   0\n   5\n  -2\n", {{{0, 1}}, {{5, 1}}, {{-2, 1}}}},
        {"sign moves", {{{3, -4}, {-6, -4}}}, "  -3/4  3/2\n", {{{-3, 4}, {3, 2}}}},
    };
    for (const auto& c : casos) {
        const int m = static_cast<int>(c.entrada.size()), n = static_cast<int>(c.entrada[0].size());
        Matr A = matrizDe(c.entrada, n);
        int r = 0;
        EXPECT_EQ(capturaSalida([&] { r = escrMatr(A, m, n); }), c.salida) << c.nombre;
        EXPECT_EQ(r, 1);
        EXPECT_EQ(filasDe(A, m, n), c.despues) << c.nombre;
        // The second print starts from entries already normalised, so it must give the same text.
        EXPECT_EQ(capturaSalida([&] { escrMatr(A, m, n); }), c.salida) << c.nombre << ", printed twice";
    }
}

TEST(EscrMatr, EmptyShapes)
{
    EXPECT_EQ(capturaSalida([] { escrMatr(creaMatr(3, 0), 3, 0); }), "\n\n\n");
    EXPECT_EQ(capturaSalida([] { escrMatr(creaMatr(0, 3), 0, 3); }), "");
    int anchos[2] = {7, 7};
    maxColCol(creaMatr(0, 2), 0, 2, anchos);
    // With no rows to measure, the 7 is still overwritten, by -1.
    EXPECT_EQ(anchos[0], -1);
    EXPECT_EQ(anchos[1], -1);
}

TEST(EscrMatr, ZeroDenominatorIsReportedAndPrintedAsStored)
{
    Matr A = matrizDe({{{5, 0}, {1, 1}}}, 2);
    EXPECT_EQ(capturaSalida([&] { escrMatr(A, 1, 2); }), " ERROR: denominador nulo.\n  5/0  1\n");
}

TEST(EscrRacN, PadsOrPrintsWhole)
{
    rac r{-1, 2};
    EXPECT_EQ(capturaSalida([&] { escrRacN(r, 7); }), "   -1/2");
    EXPECT_EQ(capturaSalida([&] { escrRacN(r, 2); }), "-1/2");
    EXPECT_EQ(capturaSalida([&] { escrRacN(r, 70); }), std::string(66, ' ') + "-1/2"); // padding in several writes
}
