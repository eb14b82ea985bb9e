#include "services/plataforma.h"
#include "services/utf8.h"
#include "services/rutas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ConsolaPropia, OnlyAWindowOfItsOwnWithBothStreamsOnIt)
{
    const struct {
        const char* que;
        Consola consola;
        bool espera;
    } casos[] = {
        {"opened from the Explorer", {true, true, 1}, true},
        {"shared with cmd or PowerShell", {true, true, 2}, false},
        {"shared with a shell and a pipe's other end", {true, true, 3}, false},
        {"input from a file", {false, true, 1}, false},
        {"output to a file", {true, false, 1}, false},
        {"both redirected", {false, false, 1}, false},
        {"no console at all", {false, false, 0}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(esConsolaPropia(c.consola), c.espera) << c.que;
}

TEST(Utf8Valido, WellFormedOnly)
{
    const struct {
        std::string texto;
        bool valido;
    } casos[] = {
        {"", true},
        {"matriz.txt", true},
        {"a\xc3\xb1o_f\xc3\xadsica.txt", true},   // año_física.txt
        {"a\xf1o_f\xedsica.txt", false},          // the same in the ANSI code page
        {"\xc2\x80", true},                       // the first two-byte character
        {"\xdf\xbf", true},
        {"\xe0\xa0\x80", true},                   // the first three-byte one
        {"\xed\x9f\xbf", true},                   // just below the surrogates
        {"\xee\x80\x80", true},
        {"\xef\xbf\xbf", true},
        {"\xf0\x90\x80\x80", true},               // the first four-byte one
        {"\xf0\x9f\x98\x80", true},
        {"\xf4\x8f\xbf\xbf", true},               // U+10FFFF, the last
        {"\x80", false},                          // a continuation alone
        {"a\xbf", false},
        {"\xc0\xaf", false},                      // overlong slash
        {"\xc1\xbf", false},
        {"\xe0\x9f\xbf", false},                  // overlong three-byte form
        {"\xf0\x8f\xbf\xbf", false},              // overlong four-byte form
        {"\xed\xa0\x80", false},                  // a surrogate
        {"\xed\xbf\xbf", false},
        {"\xf4\x90\x80\x80", false},              // past U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xff", false},
        {"\xc3", false},                          // cut short at the end
        {"\xe2\x82", false},
        {"\xf0\x9f\x98", false},
        {"\xc3" "a", false},                      // cut short by an ASCII byte
        {"\xe2\x82\xac\xe2\x82", false},          // a whole euro sign, then half of one
    };
    for (const auto& c : casos)
        EXPECT_EQ(esUtf8(c.texto), c.valido) << testing::PrintToString(c.texto);
}

// Elsewhere than on Windows the command line is argv's, after the name,
// byte for byte.
TEST(Argumentos, ArgvsAfterTheCommandsName)
{
    char nombre[] = "opfilas-corrige", meta[] = "identidad", ejercicio[] = "matriz \xc3\xb1.txt",
         ansi[] = "a\xf1o.txt";
    char* argv[] = {nombre, meta, ejercicio, ansi, nullptr};
    EXPECT_EQ(argumentosEnUtf8(4, argv), (std::vector<std::string>{meta, ejercicio, ansi}));
    EXPECT_EQ(argumentosEnUtf8(1, argv), std::vector<std::string>{});
    char* sinNombre[] = {nullptr};
    EXPECT_EQ(argumentosEnUtf8(0, sinNombre), std::vector<std::string>{});
}

// A name given in UTF-8 names the file of those bytes, and a path read
// back gives them again, whatever they are (Linux takes any byte but '/'
// and 0 in a name).
TEST(Rutas, ANameKeepsItsBytes)
{
    for (const std::string nombre : {"matriz.txt", "entregas/Mu\xc3\xb1oz P\xc3\xa9rez/respuestas-a\xc3\xb1o.txt",
                                     "Dvo\xc5\x99\xc3\xa1k/\xc5\x99\x65\xc5\xa1\x65n\xc3\xad.txt",
                                     "a\xf1o.txt", "\xff\xfe", ""}) {
        EXPECT_EQ(rutaDeUtf8(nombre).native(), nombre) << testing::PrintToString(nombre);
        EXPECT_EQ(utf8DeRuta(rutaDeUtf8(nombre)), nombre) << testing::PrintToString(nombre);
    }
}

// A name shown on one line of a table or a document: what is not UTF-8, and
// every control character, C1 included, replaced whole.
TEST(Legible, ControlsAndBrokenBytesReplaced)
{
    const struct {
        std::string texto, conMarca, conInterrogacion;
    } casos[] = {
        {"año.txt", "año.txt", "año.txt"},
        {"a\nb", "a\xEF\xBF\xBD" "b", "a?b"},
        {"a\x7F", "a\xEF\xBF\xBD", "a?"},
        {"a\xC2\x85" "b", "a\xEF\xBF\xBD" "b", "a?b"}, // NEL, a C1 control
        {"a\xC2\xA0" "b", "a\xC2\xA0" "b", "a\xC2\xA0" "b"}, // a no-break space is text
        {"a\xF1o", "a\xEF\xBF\xBDo", "a?o"},                 // Latin-1
    };
    for (const auto& c : casos) {
        EXPECT_EQ(legible(c.texto), c.conMarca) << testing::PrintToString(c.texto);
        EXPECT_EQ(legible(c.texto, "?"), c.conInterrogacion) << testing::PrintToString(c.texto);
    }
}

// The columns a terminal gives a name: what aligns a table.
TEST(AnchoEnPantalla, MarksTakeNoneWideTakeTwo)
{
    const struct {
        std::string texto;
        std::size_t ancho;
    } casos[] = {
        {"", 0},
        {"Ana", 3},
        {"Jos\xC3\xA9", 4},              // é composed (NFC)
        {"Jose\xCC\x81", 4},             // e and a combining acute (NFD, as macOS writes names)
        {"N\xCC\x83u\xCC\x81n\xCC\x83""ez", 5}, // Ñúñez decomposed
        {"\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", 6}, // three CJK ideographs
        {"\xED\x95\x9C\xEA\xB8\x80", 4},         // Hangul
        {"\xEF\xBC\xA1", 2},                     // a fullwidth A
        {"a\xE2\x80\x8B" "b", 2},                // a zero-width space
        {"\xC3\x97\xE2\x80\x94", 2},             // × and an em dash are narrow
        {"a\xFF" "b", 3},                        // a broken byte shows as one character
    };
    for (const auto& c : casos)
        EXPECT_EQ(anchoEnPantalla(c.texto), c.ancho) << testing::PrintToString(c.texto);
}
