/*
 * Pins down the grammar of the text readers: which strings are integers or fractions, what value
 * they give and how a refusal is told. A reader returns the value and sets ok to 1 or 0; a refused
 * text gives 0, or 0/1 for a fraction. The remaining tests cover the helpers that read bare
 * digits, trim trailing blanks in place and find a character.
 */
#include "ayuda.h"
#include "input/texto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CasoEnt {
    std::string texto;
    int ok, valor;
};

struct CasoRac {
    std::string texto;
    int ok;
    rac valor;
};

// Twenty nines exceed even an unsigned 64-bit integer, so a reader that merely added up digits in
// a wider type would still overflow.
const std::string veinteNueves(20, '9');
const std::string acento = "7\xc3\xa1"; // 7 and the UTF-8 bytes of an accented letter

} // namespace

TEST(CadEnt, Grammar)
{
    // The range is symmetric and stops one short of the int maximum: 2147483646 is accepted with
    // either sign, 2147483647 with neither. Leading spaces are skipped but a leading tab is not,
    // and one sign at most may stand directly before the digits.
    const CasoEnt casos[] = {
        {"  -12\n", 1, -12}, {"+0", 1, 0},   {"-0", 1, 0},     {"007", 1, 7},
        {std::string(30, '0'), 1, 0},        {"2147483646", 1, 2147483646},
        {"-2147483646", 1, -2147483646},     {"5\t", 1, 5},    {acento, 1, 7},
        {"5 \r\n", 1, 5},                    {"5\x7f", 0, 0},  {"\t5", 0, 0},
        {"", 0, 0},   {"\n", 0, 0},          {"   ", 0, 0},     {"+", 0, 0},
        {"-", 0, 0},  {"- 5", 0, 0},         {"5 6", 0, 0},     {"2147483647", 0, 0},
        {"-2147483647", 0, 0},               {veinteNueves, 0, 0}, {"1.5", 0, 0},
        {"3/4", 0, 0}, {"+-3", 0, 0},        {"1e3", 0, 0},     {"0x10", 0, 0},
    };
    for (const auto& c : casos) {
        // Starts at -1, which is neither result, so a reader that leaves ok unset fails the test.
        int ok = -1;
        EXPECT_EQ(cad_ent(c.texto.c_str(), ok), c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(ok, c.ok) << '"' << c.texto << '"';
    }
}

TEST(CadRac, Grammar)
{
    // Fractions keep their terms as typed, so 6/8 stays {6, 8}. The sign belongs to the numerator
    // alone, no blank may stand next to the slash, and a zero denominator is refused also as 00.
    // The accented bytes that may trail an integer are refused here, since the slash follows them.
    const CasoRac casos[] = {
        {"3/4", 1, {3, 4}},       {"-3/4", 1, {-3, 4}},    {"+3/4", 1, {3, 4}},
        {"6/8", 1, {6, 8}},       {"0/5", 1, {0, 5}},      {"7", 1, {7, 1}},
        {"  -7/2\r\n", 1, {-7, 2}},                        {"2147483646/2147483646", 1, {2147483646, 2147483646}},
        {"5/007", 1, {5, 7}},     {acento + "/2", 0, {0, 1}},
        {"3/-4", 0, {0, 1}},      {"3/0", 0, {0, 1}},      {"3/00", 0, {0, 1}},
        {"/4", 0, {0, 1}},        {"3/", 0, {0, 1}},       {"3/\n", 0, {0, 1}},
        {"-/4", 0, {0, 1}},       {"1/2/3", 0, {0, 1}},    {"1 / 2", 0, {0, 1}},
        {"1/ 2", 0, {0, 1}},      {"1.5", 0, {0, 1}},      {"", 0, {0, 1}},
        {"/", 0, {0, 1}},         {"1/2147483647", 0, {0, 1}}, {"2147483647/2", 0, {0, 1}},
        {veinteNueves + "/1", 0, {0, 1}}, {"1,5", 0, {0, 1}},
    };
    for (const auto& c : casos) {
        int ok = -1;
        EXPECT_EQ(cad_rac(c.texto.c_str(), ok), c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(ok, c.ok) << '"' << c.texto << '"';
    }
}

TEST(CadEnt, TextsOfAnyLengthFollowTheSameRules)
{
    int ok = -1;
    // The size of the number decides, not the length of its text: 400 leading zeros before 42 do
    // not count as overflow.
    EXPECT_EQ(cad_ent((std::string(500, ' ') + std::string(400, '0') + "42" + std::string(300, '\n')).c_str(), ok), 42);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cad_rac((std::string(200, '0') + "1/" + std::string(200, '0') + "3").c_str(), ok), (rac{1, 3}));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cad_ent(std::string(1000, '9').c_str(), ok), 0);
    EXPECT_EQ(ok, 0);
}

TEST(CadEnt, LeavesItsTextAlone)
{
    // A writable array, so that a reader trimming the blanks in place would show in the
    // comparison.
    char texto[] = "  12 \n";
    int ok;
    cad_ent(texto, ok);
    cad_rac(texto, ok);
    EXPECT_STREQ(texto, "  12 \n");
}

TEST(CadSS_int, DigitsOnly)
{
    // The value 0 alone does not tell a refusal: "000" gives 0 with ok 1, while "" and "+1" give 0
    // with ok 0.
    int ok = -1;
    EXPECT_EQ(cadSS_int("", ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cadSS_int("000", ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cadSS_int("0002147483646", ok), 2147483646);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cadSS_int("+1", ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cadSS_int("9999999999", ok), 0);
    EXPECT_EQ(ok, 0);
}

TEST(QuitaCL_E, TrailingBlanksOnly)
{
    // Bytes from 0x80 up are trimmed like blanks, but 0x7f is kept.
    const std::pair<std::string, std::string> casos[] = {
        {"", ""}, {"1 2\n", "1 2"}, {" \t\r\n", ""}, {"  a", "  a"}, {"x\x7f", "x\x7f"}, {"x\xff\x80 ", "x"},
    };
    for (const auto& [antes, despues] : casos) {
        std::string s = antes;
        quitaCL_E(s.data());
        // The trimming moves the terminator and not the size of s, so the result is read back
        // through c_str().
        EXPECT_EQ(std::string(s.c_str()), despues) << '"' << antes << '"';
    }
}

TEST(PosCharCad, FirstMatchOrMinusOne)
{
    EXPECT_EQ(posCharCad('/', ""), -1);
    EXPECT_EQ(posCharCad('/', "1/2/3"), 1);
    EXPECT_EQ(posCharCad('x', "1/2"), -1);
    // The terminator is not part of the searched text.
    EXPECT_EQ(posCharCad('\0', "abc"), -1);
    EXPECT_EQ(posCharCad('\xff', "a\xff"), 1);
}
