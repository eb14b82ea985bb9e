/*
 * Runs dimensionDeTexto over a table of texts and expects atoi's reading of blanks, sign and
 * leading digits, with 0 where there is no number or it leaves int's range.
 */
#include "input/dimension.h"

#include <gtest/gtest.h>

TEST(DimensionDeTexto, ReadsLikeAtoiWithoutOverflow)
{
    const std::pair<const char*, int> casos[] = {
        {"3", 3},     {"2.5", 2},  {"abc", 0},  {"", 0},     {"-2", -2},    {"+4", 4},  {"\t 7x", 7},
        {"2\r", 2},   {"007", 7},  {"- 3", 0},  {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},         {"99999999999999999999", 0},             {"-2147483649", 0},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(dimensionDeTexto(texto), valor) << '"' << texto << '"';
}
