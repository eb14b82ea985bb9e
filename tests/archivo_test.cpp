/*
 * Checks how tokens and matrices are read from a data file, and the notice that describes the
 * file's layout. flujo puts literal bytes into a temporary stream; tokens drains one through
 * subcd1_deArch, and the matrix tests pass one to lectMatr, then compare its printed text, its
 * result or the entries it left. Calls that print run inside capturaSalida, in a lambda that hands
 * the result out by reference.
 */
#include "ayuda.h"
#include "input/archivo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A stream over the given bytes, like a data file opened for reading.
std::FILE* flujo(const std::string& bytes)
{
    // tmpfile opens in binary, so \r and 0xFF reach the reader as given, and the file is removed
    // when it is closed.
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // C asks for a repositioning between writing and reading on one stream, and reading must start
    // at the first byte.
    std::rewind(f);
    return f;
}

struct Token {
    int resultado;
    std::string texto;
    // EXPECT_EQ compares whole vectors of tokens through this.
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Token& t) { return os << t.resultado << " \"" << t.texto << '"'; }

// Every call until the file has no token left, and one call after that.
std::vector<Token> tokens(const std::string& bytes)
{
    std::FILE* f = flujo(bytes);
    std::vector<Token> leidos;
    // Room for the 30 characters asked for below and the ending null.
    char token[31];
    int r;
    do {
        r = subcd1_deArch(f, token, 30);
        leidos.push_back({r, token});
    } while (r != 0);
    // Shows whether the end lasts: after "5" both calls give 0, but for a leading 0xFF the first
    // gives 0 and this one reads the 5.
    r = subcd1_deArch(f, token, 30);
    leidos.push_back({r, token});
    std::fclose(f);
    return leidos;
}

} // namespace

TEST(Subcd1_deArch, SeparatorsAndLengths)
{
    // One token exactly at the bound of 30 and one a character over it. The longer one, with 345
    // added, comes back as -1 with its first 30 characters; the rest is skipped, so the next token
    // is 9 and not the leftover digits.
    const std::string treinta(30, '1'), largo = treinta + "2";
    const struct {
        std::string bytes;
        std::vector<Token> esperado;
    } casos[] = {
        {"2 3\n1/2", {{1, "2"}, {1, "3"}, {1, "1/2"}, {0, ""}, {0, ""}}},
        {" ,\n, 7,,\n\n8 ,", {{1, "7"}, {1, "8"}, {0, ""}, {0, ""}}},
        {"1,5", {{1, "1"}, {1, "5"}, {0, ""}, {0, ""}}},
        {"2\r\n3\r\n", {{1, "2\r"}, {1, "3\r"}, {0, ""}, {0, ""}}},
        {"1 \r\n", {{1, "1"}, {1, "\r"}, {0, ""}, {0, ""}}},
        {"1\t2 \t ", {{1, "1\t2"}, {1, "\t"}, {0, ""}, {0, ""}}},
        {treinta + " 9", {{1, treinta}, {1, "9"}, {0, ""}, {0, ""}}},
        {largo + "345 9", {{-1, treinta}, {1, "9"}, {0, ""}, {0, ""}}},
        {"\xff" "5 6", {{0, ""}, {1, "5"}}}, // ends this call only: the file reads on
        {"5\xff" "6", {{1, "5"}, {1, "6"}, {0, ""}, {0, ""}}},
        {"", {{0, ""}, {0, ""}}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tokens(c.bytes), c.esperado) << '"' << c.bytes << '"';
}

TEST(Subcd1_deArch, BoundBelowOne)
{
    std::FILE* f = flujo("5");
    // Known contents, so that the check below can tell that a refused bound leaves the buffer
    // alone.
    char token[4] = "abc";
    int r = 0;
    EXPECT_EQ(capturaSalida([&] { r = subcd1_deArch(f, token, 0); }), "ERROR: subcd1_deArch: N < 1.\n");
    EXPECT_EQ(r, -2);
    EXPECT_STREQ(token, "abc");
    EXPECT_EQ(subcd1_deArch(f, token, 3), 1); // nothing was read
    EXPECT_STREQ(token, "5");
    std::fclose(f);
}

TEST(LectMatrArchivo, ReadsEntriesAsWritten)
{
    // The same six entries under different separators and line breaks. The last text has three
    // lines of two entries and still fills 2 by 3: the shape comes from the arguments, not from
    // the lines. With \r\n, the tokens 3 and 6 carry a \r at their end and are still accepted.
    for (const char* datos : {"1/2 2 3\n-4, 5/3, 6\n", "1/2 2 3 -4 5/3 6", "1/2,2,3,-4,5/3,6",
                                     "1/2, 2, 3\r\n-4, 5/3, 6\r\n", "1/2 2\n3 -4\n5/3 6 7 extra tokens never read"}) {
        std::FILE* f = flujo(datos);
        Matr A = creaMatr(2, 3);
        int r = 0;
        EXPECT_EQ(capturaSalida([&] { r = lectMatr(f, A, 2, 3); }), "") << datos;
        EXPECT_EQ(r, 1);
        EXPECT_EQ(filasDe(A, 2, 3), (Filas{{{1, 2}, {2, 1}, {3, 1}}, {{-4, 1}, {5, 3}, {6, 1}}})) << datos;
        std::fclose(f);
    }
    std::FILE* f = flujo("6/8 0/5");
    Matr A = creaMatr(1, 2);
    EXPECT_EQ(lectMatr(f, A, 1, 2), 1);
    EXPECT_EQ(filasDe(A, 1, 2), (Filas{{{6, 8}, {0, 5}}})); // not reduced
    std::fclose(f);
}

TEST(LectMatrArchivo, StopsAtTheFirstRefusedEntry)
{
    // 31 characters, one over the bound, so the message must show the token cut to 30.
    const std::string largo = "1/" + std::string(29, '3');
    const struct {
        std::string datos, salida;
    } casos[] = {
        {"1 1.1 3 4", "ERROR: la cadena  1.1  NO es un racional.\n\n"},
        {"1 2 3", "ERROR: la cadena    NO es un racional.\n\n"},
        {"1 \r\n2 3 4", "ERROR: la cadena  \r  NO es un racional.\n\n"},
        {"1\t2 3 4 5", "ERROR: la cadena  1\t2  NO es un racional.\n\n"},
        {"1 " + largo + "4 5", "ERROR: la cadena  " + largo.substr(0, 30) + "  NO es un racional.\n\n"},
    };
    for (const auto& c : casos) {
        std::FILE* f = flujo(c.datos);
        Matr A = matrizDe({{{9, 1}, {9, 1}}, {{9, 1}, {9, 1}}}, 2);
        // Starts at neither result of lectMatr seen in these tests, so the 0 expected below must
        // come from the call.
        int r = -1;
        EXPECT_EQ(capturaSalida([&] { r = lectMatr(f, A, 2, 2); }), c.salida) << c.datos;
        EXPECT_EQ(r, 0);
        std::fclose(f);
    }

    // Entries before the refused one kept, its place 0/1, those after untouched.
    std::FILE* f = flujo("5 x 7");
    // No 9 occurs in the data, so a 9/1 found afterwards is an entry that lectMatr did not write.
    Matr A = matrizDe({{{9, 1}, {9, 1}, {9, 1}}}, 3);
    capturaSalida([&] { lectMatr(f, A, 1, 3); });
    EXPECT_EQ(filasDe(A, 1, 3), (Filas{{{5, 1}, {0, 1}, {9, 1}}}));
    std::fclose(f);
}

TEST(EscrAviso, DescribesTheLayout)
{
    EXPECT_EQ(capturaSalida(escrAviso), "\n\nEl archivo de datos debe tener las siguiente forma:\n\n"
                                        "m  n\na11 a12 ... a1n\na21 a22 ... a2n\n ...\nam1 am2 ... amn\n"
                                        "\nPor ejemplo:\n\n2  3\n1.1    2.3  3\n4.5 6 7.11\n\n");
}
