// The command layer: one table read the same way for every command, and the
// usage drawn from it.
#include "comandos/orden.h"
#include "comandos/uso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace comandos;

namespace {

// Passed to texto as the check on --letra. An empty string is refused, and so is a digit or an
// accented letter, since the search accepts just the 52 listed letters and goes byte by byte; «F1»
// stops at the 1.
bool soloLetras(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

// Both bounds of an entero are inclusive, and the texts given here come back inside the messages
// expected below: the bounds as «de 1 a 100000», the choices of --formato as a list ending in «o»,
// and the last argument of --letra after «debe ser».
const std::vector<Opcion> TABLA{
    bandera("--agrupa", "junta las sumas"),
    entero("--barra", "K", 1, 100000, "la barra"),
    entero("--semilla", "S", 0, UINT64_MAX, "la semilla"),
    texto("--letra", "R", "la letra", soloLetras, "letras sin acentos"),
    texto("--nombre", "N", "cualquier texto"),
    eleccion("--formato", "F", {"latex", "markdown", "texto"}, "el formato"),
};

} // namespace

TEST(Comandos, ArgumentsAgainstTheTable)
{
    const struct {
        std::vector<std::string> argv;
        const char* error;
        std::vector<std::string> posicionales;
    } casos[] = {
        {{}, "", {}},
        {{"a", "--agrupa", "b"}, "", {"a", "b"}},
        {{"--barra", "3", "--formato=texto", "x"}, "", {"x"}},
        {{"--barra=100000", "--semilla", "18446744073709551615"}, "", {}},
        {{"--nombre", "--agrupa"}, "", {}},     // a value is taken as it comes
        {{"--nombre=", "-", ""}, "", {"-", ""}}, // an empty value; - and "" are arguments
        {{"--", "--agrupa", "-x"}, "", {"--agrupa", "-x"}},
        {{"--bogus"}, "opción desconocida: --bogus", {}},
        {{"--bogus=3"}, "opción desconocida: --bogus", {}},
        {{"-h"}, "opción desconocida: -h", {}},
        {{"--agrupa", "--agrupa"}, "opción repetida: --agrupa", {}},
        {{"--barra", "1", "--barra=2"}, "opción repetida: --barra", {}},
        {{"--help", "--help"}, "opción repetida: --help", {}},
        {{"--agrupa=sí"}, "--agrupa no lleva valor", {}},
        {{"x", "--barra"}, "falta el valor de --barra", {"x"}},
        {{"--barra", "0"}, "--barra debe ser un entero de 1 a 100000, no «0»", {}},
        {{"--barra", "100001"}, "--barra debe ser un entero de 1 a 100000, no «100001»", {}},
        {{"--barra", "-1"}, "--barra debe ser un entero de 1 a 100000, no «-1»", {}},
        {{"--barra", " 3"}, "--barra debe ser un entero de 1 a 100000, no « 3»", {}},
        {{"--barra", "3x"}, "--barra debe ser un entero de 1 a 100000, no «3x»", {}},
        {{"--semilla", "18446744073709551616"}, "--semilla debe ser un entero de 0 a 18446744073709551615, no «18446744073709551616»", {}},
        {{"--letra", "F1"}, "--letra debe ser letras sin acentos, no «F1»", {}},
        {{"--formato", "pdf"}, "--formato debe ser latex, markdown o texto, no «pdf»", {}},
        // The first wrong argument is told, and wins over --help.
        {{"--bogus", "--help"}, "opción desconocida: --bogus", {}},
        {{"--help", "--bogus"}, "opción desconocida: --bogus", {}},
        {{"--barra", "0", "--otra"}, "--barra debe ser un entero de 1 a 100000, no «0»", {}},
    };
    for (const auto& c : casos) {
        // Rebuilds the command line so that a failure shows which row it came from.
        std::string argv;
        for (const std::string& a : c.argv)
            argv += a + " ";
        const Argumentos a = leeArgumentos(TABLA, c.argv);
        EXPECT_EQ(a.error, c.error) << argv;
        // Positionals are compared only where no error is expected; the list in a row with an
        // error plays no part in the result.
        if (*c.error == '\0') {
            EXPECT_EQ(a.posicionales, c.posicionales) << argv;
        }
    }
}

TEST(Comandos, TheValuesGivenAndTheDefaults)
{
    const Argumentos a = leeArgumentos(TABLA, {"--barra", "7", "--formato=markdown", "--agrupa", "--semilla=0", "r"});
    ASSERT_EQ(a.error, "");
    EXPECT_TRUE(dada(a, "--agrupa"));
    EXPECT_FALSE(dada(a, "--letra"));
    EXPECT_EQ(enteroDe(a, "--barra", 1), 7u);
    // The 9 would come back if the given 0 were taken for an absent value.
    EXPECT_EQ(enteroDe(a, "--semilla", 9), 0u);
    // A name that was not given yields the fallback, even one that TABLA does not hold.
    EXPECT_EQ(enteroDe(a, "--no-dada", 5), 5u);
    EXPECT_EQ(textoDe(a, "--formato", "latex"), "markdown");
    EXPECT_EQ(textoDe(a, "--letra", "F"), "F");
    EXPECT_FALSE(a.ayuda);
    EXPECT_FALSE(a.version);

    EXPECT_TRUE(leeArgumentos(TABLA, {"x", "--help"}).ayuda);
    EXPECT_TRUE(leeArgumentos(TABLA, {"--version"}).version);
    // --help and --version are known without being in the table: here it is empty and neither is
    // an unknown option. With both given, ayuda is still set.
    EXPECT_TRUE(leeArgumentos({}, {"--help", "--version"}).ayuda);
}

TEST(Comandos, TheUsageIsDrawnFromTheTable)
{
    const Comando c{"orden", "orden 1\n", "Uso: orden [opciones]\n\n", "\nFin.\n",
                    {bandera("--agrupa", "junta las sumas\nen una flecha"), entero("--max-pasos", "N", 0, 9, "a lo sumo N")}};
    // The column of descriptions follows the widest option: two spaces, the 13 characters of
    // «--max-pasos N» and two more make 17, and the second line of a description is indented to
    // the same place. --help and --version come after the table's own options, and the text «orden
    // 1» is not part of the usage.
    EXPECT_EQ(usoDe(c), "Uso: orden [opciones]\n"
                        "\n"
                        "  --agrupa       junta las sumas\n"
                        "                 en una flecha\n"
                        "  --max-pasos N  a lo sumo N\n"
                        "  --help         esta ayuda\n"
                        "  --version      la versión\n"
                        "\n"
                        "Fin.\n");
}
