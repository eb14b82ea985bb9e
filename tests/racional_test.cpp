/*
 * Pins down rational arithmetic by exact values, by the text it prints and by how it ends a
 * process. Tables give operands with the expected fraction, comparing numerator and denominator as
 * stored, so an equal value in another form fails. Products must come out in normal form, while
 * sums keep the common denominator even when it could be reduced. Overflow is tested through the
 * captured message and exit status, and a random run compares both operations with 64-bit
 * arithmetic.
 */
#include "ayuda.h"
#include "rational/rac.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>

namespace {

struct Caso2 {
    rac a, b, esperado;
};

// Normal form: positive denominator, lowest terms, zero as 0/1.
bool enFormaNormal(const rac& r)
{
    if (r.num == 0)
        return r.den == 1;
    // std::gcd works on absolute values, so a negative numerator needs no special care: -3/2 gives
    // 1 and passes, 6/4 gives 2 and fails.
    return r.den > 0 && std::gcd(r.num, r.den) == 1;
}

} // namespace

TEST(RevRac, BringsToNormalForm)
{
    // Each row is an input and its normal form. In the last one the divisor is the whole limit,
    // 2147483646, and the sign must survive the division.
    const rac casos[][2] = {
        {{0, -7}, {0, 1}}, {{6, -4}, {-3, 2}}, {{-6, -4}, {3, 2}}, {{5, 1}, {5, 1}},
        {{0, 5}, {0, 1}},  {{4, 6}, {2, 3}},   {{-2147483646, 2147483646}, {-1, 1}},
    };
    for (const auto& c : casos) {
        // revRac changes its argument in place, so it gets a copy and c[0] stays intact for the
        // failure message.
        rac r = c[0];
        EXPECT_EQ(capturaSalida([&] { revRac(r); }), "");
        EXPECT_EQ(r, c[1]) << texto(c[0]);
    }
}

TEST(RevRac, ZeroDenominatorIsReportedAndKept)
{
    // A zero denominator is not fatal: one message is printed, the call returns, and the fraction
    // keeps both its numbers.
    rac r{4, 0};
    EXPECT_EQ(capturaSalida([&] { revRac(r); }), " ERROR: denominador nulo.\n");
    EXPECT_EQ(r, (rac{4, 0}));
}

TEST(ProdRac, TableWithItsSymmetries)
{
    // 46340 squared is 2147395600, just under the limit of 2147483646; 46341 squared would pass
    // it. The row 4/6 by 9/2 has operands that are not in lowest terms.
    const Caso2 casos[] = {
        {{2, 3}, {3, 4}, {1, 2}},
        {{-2, 3}, {3, -4}, {1, 2}},
        {{0, 5}, {7, 3}, {0, 1}},
        {{7, 3}, {0, 5}, {0, 1}},
        {{65536, 3}, {3, 65536}, {1, 1}},
        {{46340, 1}, {46340, 1}, {2147395600, 1}},
        {{4, 6}, {9, 2}, {3, 1}},
        {{1, 2147483646}, {2147483646, 1}, {1, 1}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(prodRac(c.a, c.b), c.esperado) << texto(c.a) << " * " << texto(c.b);
        EXPECT_EQ(prodRac(c.b, c.a), c.esperado) << "swapped";
        EXPECT_EQ(prodRac(menos(c.a), c.b), menos(c.esperado)) << "sign flipped";
        EXPECT_TRUE(enFormaNormal(prodRac(c.a, c.b)));
    }
}

TEST(SumaRac, OverTheCommonDenominatorUnreduced)
{
    // 1/6 + 1/4 goes over 12 as 2 + 3, giving 5/12, and 1/6 + 1/3 stays 3/6. Operands are reduced
    // first: 2/4 + 1/1 is 3/2, not 6/4, and 0/7 does not bring a 7 into the denominator. The last
    // two rows show that a sum may reach 2147483647 in magnitude, one past the limit that products
    // report.
    const Caso2 casos[] = {
        {{1, 2}, {1, 2}, {2, 2}},
        {{1, 2}, {-1, 2}, {0, 2}},
        {{1, 6}, {1, 4}, {5, 12}},
        {{1, 6}, {1, 3}, {3, 6}},
        {{2, 4}, {1, 1}, {3, 2}},
        {{0, 1}, {3, 4}, {3, 4}},
        {{0, 7}, {3, 4}, {3, 4}},
        {{2147483646, 1}, {1, 1}, {2147483647, 1}},
        {{-2147483646, 1}, {-1, 1}, {-2147483647, 1}},
    };
    for (const auto& c : casos) {
        rac r{};
        EXPECT_EQ(capturaSalida([&] { r = sumaRac(c.a, c.b); }), "");
        EXPECT_EQ(r, c.esperado) << texto(c.a) << " + " << texto(c.b);
        EXPECT_EQ(sumaRac(c.b, c.a), c.esperado) << "swapped";
    }
}

TEST(MenosInverso, SignsAndReciprocals)
{
    EXPECT_EQ(menos({3, 4}), (rac{-3, 4}));
    EXPECT_EQ(menos({0, 1}), (rac{0, 1}));
    // The sign moves to the new numerator, so the reciprocal of -3/4 is -4/3 and the denominator
    // stays positive.
    const rac inversos[][2] = {{{3, 4}, {4, 3}}, {{-3, 4}, {-4, 3}}, {{5, 1}, {1, 5}}, {{-1, 1}, {-1, 1}}};
    for (const auto& c : inversos)
        EXPECT_EQ(inverso(c[0]), c[1]) << texto(c[0]);
}

TEST(EscrRac, PrintsAsStored)
{
    // Printing neither reduces nor moves signs: 2/2 and 3/-4 appear as they are. Only a zero
    // numerator or a denominator of 1 drops the bar, and a zero denominator prints without an
    // error.
    const std::pair<rac, const char*> casos[] = {
        {{0, 5}, "0"}, {{7, 1}, "7"}, {{-3, 4}, "-3/4"}, {{2, 2}, "2/2"}, {{3, -4}, "3/-4"}, {{5, 0}, "5/0"},
    };
    for (const auto& [r, esperado] : casos)
        EXPECT_EQ(capturaSalida([&] { escrRac(r); }), esperado);
}

// In salida, "%L" marks where the line with the limit goes; overflowing sums have no such line.
struct CasoFatal {
    const char* nombre;
    std::function<void()> operacion;
    const char* salida;
};

TEST(Desborde, ReportsTheOperationAndEndsWithStatus1)
{
    const char* limite = "Entero maximo permitido : 2147483646\n";
    // The first line of each message names the two integers that failed, the later one the
    // operands after reduction. For 65536/3 * 98304, cancelling the 3 leaves 65536 * 32768, which
    // is 2^31. In the last row the sum is -2147483648, which a 32-bit int can hold but which is
    // still refused.
    const CasoFatal casos[] = {
        {"product", [] { prodRac({65536, 1}, {65536, 1}); },
         "\nEntero MUY GRANDE: 65536 * 65536\n%Len operacion  65536 * 65536\n\n"},
        {"cross-cancelled factors", [] { prodRac({65536, 3}, {98304, 1}); },
         "\nEntero MUY GRANDE: 65536 * 32768\n%Len operacion  65536/3 * 98304\n\n"},
        {"normalised operand", [] { prodRac({131072, 2}, {65536, 1}); },
         "\nEntero MUY GRANDE: 65536 * 65536\n%Len operacion  65536 * 65536\n\n"},
        {"denominator", [] { prodRac({1, 65536}, {1, 65536}); },
         "\nEntero MUY GRANDE: 65536 * 65536\n%Len operacion  1/65536 * 1/65536\n\n"},
        {"common denominator", [] { sumaRac({1, 65536}, {1, 65537}); },
         "\nEntero MUY GRANDE: 65536 * 65537\n%L en calculo de mcm ( 65536, 65537)\n"
         "en operacion  1/65536 + 1/65537\n\n"},
        {"scaled numerator", [] { sumaRac({65536, 3}, {1, 65536}); },
         "\nEntero MUY GRANDE: 65536 * 65536\n%Len operacion  65536/3 + 1/65536\n\n"},
        {"sum itself", [] { sumaRac({2147483646, 1}, {2, 1}); },
         "\nEntero MUY GRANDE: 2147483646 + 2\nen operacion  2147483646 + 2\n\n"},
        {"negative sum", [] { sumaRac({-2147483646, 2}, {-1073741825, 1}); },
         "\nEntero MUY GRANDE: -1073741823 + -1073741825\nen operacion  -1073741823 + -1073741825\n\n"},
    };
    for (const auto& c : casos) {
        std::string esperado = c.salida;
        if (const auto p = esperado.find("%L"); p != std::string::npos)
            esperado.replace(p, 2, limite);
        const Resultado r = resultadoDe(c.operacion);
        EXPECT_EQ(r.salida, esperado) << c.nombre;
        EXPECT_EQ(r.estado, 1) << c.nombre;
    }
}

using Aritmetica = Aleatoria;

TEST_F(Aritmetica, RandomAgainstWideReference)
{
    // With these bounds no product passes 9000000 and no summed numerator 18000000, so the fatal
    // overflow path cannot be reached here.
    std::uniform_int_distribution<int> numeros(-3000, 3000), denominadores(1, 3000);
    for (int k = 0; k < 2000; ++k) {
        const rac a{numeros(azar), denominadores(azar)}, b{numeros(azar), denominadores(azar)};
        caso(texto(a) + " and " + texto(b));
        const std::int64_t pn = std::int64_t{a.num} * b.num, pd = std::int64_t{a.den} * b.den;
        const rac p = prodRac(a, b);
        EXPECT_TRUE(enFormaNormal(p)) << texto(a) << " * " << texto(b);
        // Cross-multiplying compares the two fractions without dividing; widening one factor first
        // keeps the multiplication in 64 bits.
        EXPECT_EQ(std::int64_t{p.num} * pd, pn * p.den) << texto(a) << " * " << texto(b);

        const rac s = sumaRac(a, b);
        // Uses the plain product of denominators, not the least common one. For 1/6 + 1/4 that is
        // 10/24 against 5/12, and 5 * 24 equals 10 * 12.
        const std::int64_t sn = std::int64_t{a.num} * b.den + std::int64_t{b.num} * a.den;
        EXPECT_GT(s.den, 0);
        EXPECT_EQ(std::int64_t{s.num} * pd, sn * s.den) << texto(a) << " + " << texto(b);
    }
}
