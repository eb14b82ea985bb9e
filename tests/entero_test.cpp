/*
 * Checks the int arithmetic under the rationals: the probe for the largest int, the product tested
 * against ENT_MAX, the gcd, and the lcm that goes through that product. A refused operation shows
 * in its printed report, which capturaSalida collects, and in a fixed returned value; the product
 * and the lcm also set ok to 0 on overflow. Reports are compared whole, so a change of wording or
 * spacing fails here.
 */
#include "ayuda.h"
#include "rational/entero.h"

#include <gtest/gtest.h>

TEST(Limite, ProbeFindsTheTopOfInt)
{
    // The limit stays one below the top of int, so -1 * 2147483647 is refused below although int
    // could hold the result.
    EXPECT_EQ(entMax(), 2147483647);
    EXPECT_EQ(entMax1(2147483646), 2147483647);
    EXPECT_EQ(entMax1(2147483647), 2147483647);
    EXPECT_EQ(ENT_MAX, 2147483646);
}

struct CasoProd {
    int a, b, esperado, ok;
    const char* salida;
};

TEST(ProdEnt, TestsTheMagnitudeAgainstTheLimit)
{
    // 46340 * 46340 = 2147395600 is within the limit, while 46341 * 46341 = 2147488281 is over it,
    // and over int as well.
    const CasoProd casos[] = {
        {2, 1073741823, 2147483646, 1, ""},
        {2, 1073741824, 0, 0, "\nEntero MUY GRANDE: 2 * 1073741824\nEntero maximo permitido : 2147483646\n"},
        {46340, 46340, 2147395600, 1, ""},
        {-46341, 46341, 0, 0, "\nEntero MUY GRANDE: -46341 * 46341\nEntero maximo permitido : 2147483646\n"},
        {-1, -2147483646, 2147483646, 1, ""},
        {-2, 1073741823, -2147483646, 1, ""},
        {-1, 2147483647, 0, 0, "\nEntero MUY GRANDE: -1 * 2147483647\nEntero maximo permitido : 2147483646\n"},
        {0, 2147483647, 0, 1, ""},
        {0, -2147483647, 0, 1, ""},
    };
    for (const auto& c : casos) {
        // -1 is neither status, so a call that leaves ok unset is caught.
        int ok = -1, r = -1;
        const std::string salida = capturaSalida([&] { r = prodEnt(c.a, c.b, ok); });
        EXPECT_EQ(r, c.esperado) << c.a << " * " << c.b;
        EXPECT_EQ(ok, c.ok) << c.a << " * " << c.b;
        EXPECT_EQ(salida, c.salida) << c.a << " * " << c.b;
    }
}

TEST(Mcd, EuclidAndItsGuard)
{
    const int casos[][3] = {{12, 18, 6}, {18, 12, 6}, {7, 7, 7}, {1, 99, 1}, {99, 1, 1}, {2147483646, 1073741823, 1073741823}};
    for (const auto& c : casos)
        EXPECT_EQ(mcd(c[0], c[1]), c[2]) << c[0] << ", " << c[1];

    int r = 0;
    EXPECT_EQ(capturaSalida([&] { r = mcd(0, 5); }), " ERROR: m.c.d. de numeros no positivos: 0 5.\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(capturaSalida([&] { r = mcd(4, -2); }), " ERROR: m.c.d. de numeros no positivos: 4 -2.\n");
    EXPECT_EQ(r, 1);
}

TEST(Mcm, ThroughTheTestedProduct)
{
    const int casos[][3] = {{4, 6, 12}, {6, 4, 12}, {1, 1, 1}, {2147483646, 1, 2147483646}, {1, 2147483646, 2147483646}};
    for (const auto& c : casos) {
        int ok = -1;
        EXPECT_EQ(mcm(c[0], c[1], ok), c[2]) << c[0] << ", " << c[1];
        EXPECT_EQ(ok, 1);
    }

    int ok = -1, r = -1;
    // 65536 and 65537 have no common factor, so the full product, 4295032832, is tried.
    EXPECT_EQ(capturaSalida([&] { r = mcm(65536, 65537, ok); }),
              "\nEntero MUY GRANDE: 65536 * 65537\nEntero maximo permitido : 2147483646\n"
              " en calculo de mcm ( 65536, 65537)\n");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ok, 0);

    // The quotient a / g is the first factor multiplied.
    EXPECT_EQ(capturaSalida([&] { r = mcm(131072, 65537 * 2, ok); }),
              "\nEntero MUY GRANDE: 65536 * 131074\nEntero maximo permitido : 2147483646\n"
              " en calculo de mcm ( 131072, 131074)\n");

    // A non-positive argument gives 1, unlike the 0 of an overflow.
    EXPECT_EQ(capturaSalida([&] { r = mcm(0, 3, ok); }), " ERROR: m.c.m. de numeros no positivos.\n");
    EXPECT_EQ(r, 1);
}
