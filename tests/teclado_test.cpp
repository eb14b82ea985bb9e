/*
 * Checks the keyboard prompts by their exact output and the value they return. The typed bytes go
 * into a temporary file that fijaEntrada makes the input, the prompt runs on it, and the printed
 * text is compared with one built by hand, where a refusal shows as a bell followed by the prompt
 * again. Prompts that return run through tecleando; the last test uses resultadoDe, because there
 * the prompt ends the run and its status matters too.
 */
#include "ayuda.h"
#include "input/lineas.h"
#include "input/teclado.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs f with the given bytes as what is typed, and returns what it printed.
std::string tecleando(const std::string& tecleado, const std::function<void()>& f)
{
    std::FILE* entrada = std::tmpfile();
    std::fwrite(tecleado.data(), 1, tecleado.size(), entrada);
    // Writing leaves the position at the end, and a stream needs repositioning between a write and
    // a read, so without this the prompt would find no answers.
    std::rewind(entrada);
    fijaEntrada(entrada);
    std::string salida = capturaSalida(f);
    // Reset before the close, so that no later read goes through a closed file.
    fijaEntrada(nullptr);
    std::fclose(entrada);
    return salida;
}

const char FILAS[] = " numero de filas    = m";
const std::string PROMPT_M = "\n  numero de filas    = m  =  ";

std::string prompt10()
{
    return "\n\n 1 :  Lectura de datos por teclado.\n\n 0 :  Lectura de datos en un archivo.\n\n" + std::string(50, ' ') +
           " 1/0  1 ?  ";
}

int lect10() { return lect_1_0("Lectura de datos por teclado.", "Lectura de datos en un archivo."); }

} // namespace

TEST(LectEnt, RefusesWithTheBellUntilInBounds)
{
    // In the first case 21 is above the bound, -1 below it, 2.5 is no integer and the empty line
    // is no number: four bells, then 20 is taken, the upper bound itself.
    const struct {
        std::string tecleado;
        int rechazos, valor;
    } casos[] = {
        {"21\n-1\n2.5\n\n20\n", 4, 20}, {"0\n", 0, 0}, {"-0\n", 0, 0}, {" 7\n", 0, 7},
        {"7", 0, 7}, // a last line without a newline is an answer
        {"abc\n+3\n", 1, 3},
    };
    for (const auto& c : casos) {
        // A value outside 0..20, so that an answer never stored cannot pass for a right one.
        int v = -1;
        std::string esperado;
        for (int k = 0; k < c.rechazos; ++k)
            esperado += PROMPT_M + "\a";
        esperado += PROMPT_M;
        EXPECT_EQ(tecleando(c.tecleado, [&] { v = lectEnt(FILAS, 0, 20); }), esperado) << c.tecleado;
        EXPECT_EQ(v, c.valor) << c.tecleado;
    }
}

TEST(Lect_1_0, DefaultOneAndSingleDigits)
{
    // Blanks may follow the digit but not precede it: "0 \r\n" is 0, while " 0" is refused. A line
    // of blanks alone counts as empty and gives the default 1.
    const struct {
        std::string tecleado;
        int rechazos, valor;
    } casos[] = {
        {"\n", 0, 1},   {"   \n", 0, 1}, {"1\n", 0, 1},  {"0\n", 0, 0}, {"0 \r\n", 0, 0},
        {" 0\n0\n", 1, 0}, {"01\n+1\n2\na\n-0\n1\n", 5, 1},
    };
    for (const auto& c : casos) {
        int v = -1;
        std::string esperado;
        for (int k = 0; k < c.rechazos; ++k)
            esperado += prompt10() + "\a";
        esperado += prompt10();
        EXPECT_EQ(tecleando(c.tecleado, [&] { v = lect10(); }), esperado) << c.tecleado;
        EXPECT_EQ(v, c.valor) << c.tecleado;
    }
}

TEST(LectMatrTeclado, AsksEveryEntryInRowOrder)
{
    Matr A = creaMatr(2, 3);
    // The eight answers fill six entries: 1.5 and 1/0 are refused at [1][2], which is asked again
    // until 2/4 is taken. That fraction is stored as typed, not reduced to 1/2.
    const std::string salida = tecleando("1\n1.5\n1/0\n2/4\n3\n4\n5\n-6\n", [&] { lectMatr(A, 2, 3); });
    EXPECT_EQ(salida, "\n\nFILA 1 :\n\n"
                      "elemento[1][1] = elemento[1][2] = \a\n\nelemento[1][2] = \a\n\nelemento[1][2] = elemento[1][3] = "
                      "\n\nFILA 2 :\n\n"
                      "elemento[2][1] = elemento[2][2] = elemento[2][3] = ");
    EXPECT_EQ(filasDe(A, 2, 3), (Filas{{{1, 1}, {2, 4}, {3, 1}}, {{4, 1}, {5, 1}, {-6, 1}}}));
}

TEST(LineReads, LongAnswersAreSplitAcrossReads)
{
    // 35 characters: the first 30 are one answer, the last 5 the next one.
    Matr A = creaMatr(1, 2);
    const std::string uno = std::string(29, '0') + "1";
    const std::string salida = tecleando(uno + "00002\n", [&] { lectMatr(A, 1, 2); });
    EXPECT_EQ(salida, "\n\nFILA 1 :\n\nelemento[1][1] = elemento[1][2] = ");
    EXPECT_EQ(filasDe(A, 1, 2), (Filas{{{1, 1}, {2, 1}}}));

    // Exactly 30 characters: their newline alone is the next answer.
    int m = -1, n = -1;
    const std::string siete = std::string(29, '0') + "7";
    // Both calls share one input, since the second must meet what the first left behind: a lone
    // newline, refused as an empty answer, and then the 5.
    EXPECT_EQ(tecleando(siete + "\n5\n", [&] { m = lectEnt(FILAS, 0, 20); n = lectEnt(FILAS, 0, 20); }),
              PROMPT_M + PROMPT_M + "\a" + PROMPT_M);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(n, 5);

    int v = -1;
    // Thirty digits are no single 1 or 0, so the first read is refused; the newline left over is
    // then an empty answer and gives the default 1.
    EXPECT_EQ(tecleando(siete + "\n", [&] { v = lect10(); }), prompt10() + "\a" + prompt10());
    EXPECT_EQ(v, 1);
}

TEST(EndOfInput, EveryPromptEndsTheRun)
{
    const std::string fin = "\n Fin de la entrada.\n";
    const struct {
        const char* nombre;
        std::string tecleado;
        std::function<void()> prompt;
        std::string salida;
    } casos[] = {
        {"lectEnt", "", [] { lectEnt(FILAS, 0, 20); }, PROMPT_M + fin},
        {"lectEnt after a refusal", "99\n", [] { lectEnt(FILAS, 0, 20); }, PROMPT_M + "\a" + PROMPT_M + fin},
        {"lect_1_0", "", [] { lect10(); }, prompt10() + fin},
        {"lectMatr", "1\n", [] { lectMatr(creaMatr(1, 2), 1, 2); },
         "\n\nFILA 1 :\n\nelemento[1][1] = elemento[1][2] = " + fin},
    };
    for (const auto& c : casos) {
        std::FILE* entrada = std::tmpfile();
        std::fwrite(c.tecleado.data(), 1, c.tecleado.size(), entrada);
        std::rewind(entrada);
        const Resultado r = resultadoDe([&] {
            fijaEntrada(entrada);
            c.prompt();
        });
        // Done outside the lambda, because the prompt does not come back to it.
        fijaEntrada(nullptr);
        std::fclose(entrada);
        EXPECT_EQ(r.salida, c.salida) << c.nombre;
        EXPECT_EQ(r.estado, 1) << c.nombre;
    }
}
