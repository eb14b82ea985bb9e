// The worked solution: the chain that stands after the undos, the grouping of
// the additions that clear a column, the options of the courses, where a
// session stopped, each format's exact text, and the decoding of an answers
// file as editors save it.
#include "ayuda.h"

#include "runner/ejecutor.h"
#include "solution/avisos.h"
#include "solution/cadena.h"
#include "solution/sistema.h"
#include "solution/solucion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

using namespace solucion;

namespace {

namespace fs = std::filesystem;

const std::string EJEMPLO = "2 3\n1/2 2 3\n-4, 5/3, 6\n";
// Its first column is cleared by F₂ → F₂ − 2·F₁ and F₃ → F₃ − 3·F₁.
const std::string COLUMNA = "3 3\n1 2 3\n2 1 0\n3 0 1\n";

Historia historiaDeSesion(const std::string& respuestas, const std::string& datos = EJEMPLO)
{
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = [datos](const std::string&) { return std::optional<std::string>(datos); };
    return historiaDe(ejecutaGrabando(p).sucesos);
}

// What the arrows of the chain carry, " | " between arrows, "; " within one.
std::string flechas(const Cadena& cadena)
{
    std::string t;
    for (const Eslabon& e : cadena.eslabones) {
        t += t.empty() ? "" : " | ";
        if (e.pasos.empty())
            t += nombreDelEfecto({0}, e.efecto);
        for (std::size_t k = 0; k < e.pasos.size(); ++k)
            t += (k > 0 ? "; " : "") + pasoEnTexto(e.pasos[k]);
    }
    return t;
}

std::string primeraLinea(const std::string& t) { return t.substr(0, t.find('\n')); }

const std::string ARCHIVO = "0\nej.txt\n";
const std::string CAMBIA = "3\n1\n2\n";    // F₁ ↔ F₂
const std::string SUMA = "2\n2\n8\n1\n";  // F₂ → F₂ + 8·F₁
const std::string DESHAZ = "-1\n";

} // namespace

TEST(Cadena, AnUndoTakesBackTheStepItUndidAndOnlyOneLevel)
{
    const struct {
        std::string respuestas;
        const char* flechas;
    } casos[] = {
        {CAMBIA + DESHAZ + "0\n", ""},
        {CAMBIA + SUMA + DESHAZ + "0\n", "F₁ ↔ F₂"},
        {CAMBIA + SUMA + DESHAZ + DESHAZ + "0\n", "F₁ ↔ F₂"},
        {CAMBIA + DESHAZ + SUMA + "0\n", "F₂ → F₂ + 8·F₁"},
        {DESHAZ + CAMBIA + "0\n", "F₁ ↔ F₂"},
        {CAMBIA + "200\n" + DESHAZ + "0\n", ""}, // not square: nothing done, the store kept
        {SUMA + "100\n", "F₂ → F₂ + 8·F₁ | forma escalonada reducida"},
        {CAMBIA + SUMA + DESHAZ + "1\n1\n-1/4\n", "F₁ ↔ F₂ | F₁ → −¼·F₁"}, // ends at no code 0
    };
    for (const auto& c : casos) {
        const Historia h = historiaDeSesion(ARCHIVO + c.respuestas);
        const Cadena cadena = cadenaDe(h, false);
        EXPECT_EQ(flechas(cadena), c.flechas) << c.respuestas;
        EXPECT_EQ(cadena.eslabones.empty() ? cadena.inicial : cadena.eslabones.back().matriz, h.actual())
            << c.respuestas;
    }
}

TEST(Cadena, OnOneRowTheStepsThatCannotBeDoneTakeNoStore)
{
    // The undo after code 2 on one row undoes the scaling before it.
    const Historia h = historiaDeSesion("1\n1\n2\n3\n4\n1\n1\n2\n2\n-1\n0\n");
    EXPECT_EQ(flechas(cadenaDe(h, false)), "");
    EXPECT_EQ(h.actual(), h.inicial);
}

class CadenaAleatoria : public Aleatoria {};

TEST_F(CadenaAleatoria, TheChainEndsOnTheMatrixThatStandsGroupedOrNot)
{
    const char* const pasos[] = {"3\n1\n2\n", "3\n3\n1\n",  "2\n2\n-2\n1\n", "2\n3\n-3\n1\n", "2\n3\n1/2\n2\n",
                                 "1\n2\n-1\n", "1\n1\n3/2\n", "-1\n",         "-1\n",          "200\n"};
    for (int sesion = 0; sesion < 200; ++sesion) {
        std::string respuestas = "0\nej.txt\n";
        const int cuantos = static_cast<int>(azar() % 12);
        for (int k = 0; k < cuantos; ++k)
            respuestas += pasos[azar() % std::size(pasos)];
        respuestas += azar() % 4 == 0 ? "100\n" : "0\n";
        caso(respuestas);
        const Historia h = historiaDeSesion(respuestas, COLUMNA);
        for (const bool agrupa : {false, true}) {
            const Cadena cadena = cadenaDe(h, agrupa);
            ASSERT_EQ(cadena.eslabones.empty() ? cadena.inicial : cadena.eslabones.back().matriz, h.actual());
        }
        std::size_t sueltos = 0, agrupados = 0;
        for (const Eslabon& e : cadenaDe(h, false).eslabones)
            sueltos += e.pasos.size();
        for (const Eslabon& e : cadenaDe(h, true).eslabones)
            agrupados += e.pasos.size();
        ASSERT_EQ(sueltos, agrupados);
    }
}

// The chain built as the session goes, the runner keeping neither the
// steps nor the transcript.
struct EnCurso {
    Cadena cadena;
    std::size_t largo;
    bool demasiadoLarga;
};

EnCurso enCurso(const std::string& respuestas, std::size_t pasos, std::size_t entradas = SIZE_MAX)
{
    Encadenado encadenado(pasos, entradas);
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = [](const std::string&) { return std::optional<std::string>(COLUMNA); };
    ejecutaOyendo(p, encadenado);
    const std::size_t largo = encadenado.largo();
    const bool larga = encadenado.demasiadoLarga();
    return {std::move(encadenado).cadena(), largo, larga};
}

bool mismaCadena(const Cadena& a, const Cadena& b)
{
    const auto flecha = [](const Eslabon& e) {
        Cadena sola;
        sola.eslabones = {e};
        return flechas(sola);
    };
    const auto mismoEslabon = [&flecha](const Eslabon& x, const Eslabon& y) {
        return flecha(x) == flecha(y) && x.efecto == y.efecto && x.matriz == y.matriz;
    };
    return a.empezada == b.empezada && a.origen == b.origen && a.archivo == b.archivo && a.inicial == b.inicial &&
           std::equal(a.eslabones.begin(), a.eslabones.end(), b.eslabones.begin(), b.eslabones.end(), mismoEslabon) &&
           a.noInvertible == b.noInvertible && a.corte == b.corte && a.pasoCortado == b.pasoCortado &&
           pasoEnTexto(a.enCurso) == pasoEnTexto(b.enCurso);
}

TEST_F(CadenaAleatoria, AsTheSessionGoesTheChainIsTheSameOrTooLongByItsFinalLength)
{
    const char* const pasos[] = {"3\n1\n2\n", "2\n2\n-2\n1\n", "1\n2\n-1\n", "-1\n", "-1\n", "200\n", "1\n1\n65536\n"};
    for (int sesion = 0; sesion < 300; ++sesion) {
        std::string respuestas = azar() % 8 == 0 ? "1\n" : "0\nej.txt\n";
        const int cuantos = static_cast<int>(azar() % 14);
        for (int k = 0; k < cuantos; ++k)
            respuestas += pasos[azar() % std::size(pasos)];
        respuestas += azar() % 3 == 0 ? "100\n" : azar() % 2 == 0 ? "0\n" : "";
        caso(respuestas);
        const Cadena entera = cadenaDe(historiaDeSesion(respuestas, COLUMNA), false);
        const std::size_t maximo = azar() % 6;
        const EnCurso hecha = enCurso(respuestas, maximo);
        ASSERT_EQ(hecha.largo, entera.eslabones.size());
        ASSERT_EQ(hecha.demasiadoLarga, entera.eslabones.size() > maximo);
        if (!hecha.demasiadoLarga) {
            ASSERT_TRUE(mismaCadena(hecha.cadena, entera));
        }
    }
}

TEST(Encadenado, TheBoundCountsTheArrowsThatStandAndTheEntriesOfTheirMatrices)
{
    const std::string tres = ARCHIVO + CAMBIA + CAMBIA + CAMBIA; // a 3 x 3: 9 entries each
    const struct {
        std::string respuestas;
        std::size_t pasos, entradas;
        bool larga;
    } casos[] = {
        {tres + "0\n", 3, SIZE_MAX, false},
        {tres + "0\n", 2, SIZE_MAX, true},
        {tres + DESHAZ + "0\n", 2, SIZE_MAX, false},
        {tres + DESHAZ + DESHAZ + "0\n", 2, SIZE_MAX, false}, // one level: the second does nothing
        {tres + CAMBIA + DESHAZ + "0\n", 2, SIZE_MAX, true},
        {tres + "0\n", 10, 27, false},
        {tres + "0\n", 10, 26, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(enCurso(c.respuestas, c.pasos, c.entradas).demasiadoLarga, c.larga) << c.respuestas << c.pasos;
}

TEST(Agrupa, TheAdditionsFromOneRowThatClearOneColumnShareAnArrow)
{
    const std::string ceroEn2 = "2\n2\n-2\n1\n", ceroEn3 = "2\n3\n-3\n1\n";
    const struct {
        std::string respuestas;
        const char* flechas;
    } casos[] = {
        {ceroEn2 + ceroEn3, "F₂ → F₂ − 2·F₁; F₃ → F₃ − 3·F₁"},
        {ceroEn2 + "2\n3\n-1\n1\n", "F₂ → F₂ − 2·F₁ | F₃ → F₃ − F₁"}, // clears nothing
        {ceroEn2 + "2\n3\n3\n2\n", "F₂ → F₂ − 2·F₁ | F₃ → F₃ + 3·F₂"}, // another row
        {ceroEn2 + "3\n2\n3\n" + ceroEn3, "F₂ → F₂ − 2·F₁ | F₂ ↔ F₃ | F₃ → F₃ − 3·F₁"},
        {ceroEn2 + ceroEn3 + DESHAZ, "F₂ → F₂ − 2·F₁"},
        {"2\n3\n1\n2\n" + ceroEn2, "F₃ → F₃ + F₂ | F₂ → F₂ − 2·F₁"}, // only the second clears
    };
    for (const auto& c : casos)
        EXPECT_EQ(flechas(cadenaDe(historiaDeSesion(ARCHIVO + c.respuestas + "0\n", COLUMNA), true)), c.flechas)
            << c.respuestas;

    const Historia h = historiaDeSesion(ARCHIVO + ceroEn2 + ceroEn3 + "0\n", COLUMNA);
    Opciones juntas;
    juntas.agrupa = true;
    EXPECT_NE(solucionEnLatex(h, juntas).find("\\xrightarrow{\\substack{F_2 \\to F_2 - 2F_1 \\\\ F_3 \\to F_3 - 3F_1}}\n"),
              std::string::npos);
    EXPECT_NE(solucionEnMarkdown(h, juntas).find("\n$F_2 \\to F_2 - 2F_1$, $F_3 \\to F_3 - 3F_1$\n"), std::string::npos);
    EXPECT_NE(solucionEnTexto(h, juntas).find("\nF₂ → F₂ − 2·F₁\nF₃ → F₃ − 3·F₁\n\n  1   2   3\n"), std::string::npos);
}

TEST(Formatos, TextAsTheProgramAlignsIt)
{
    const Historia h = historiaDeSesion(ARCHIVO + CAMBIA + SUMA + DESHAZ + "100\n");
    EXPECT_EQ(solucionEnTexto(h), "Solución: ej.txt\n"
                                  "\n"
                                  "  1/2    2  3\n"
                                  "   -4  5/3  6\n"
                                  "\n"
                                  "F₁ ↔ F₂\n"
                                  "\n"
                                  "   -4  5/3  6\n"
                                  "  1/2    2  3\n"
                                  "\n"
                                  "forma escalonada reducida\n"
                                  "\n"
                                  "  1  0  -42/53\n"
                                  "  0  1   90/53\n");
}

TEST(Formatos, MarkdownForNotesApps)
{
    const Historia h = historiaDeSesion("1\n1\n2\n3\n-6\n1\n1\n-1/3\n0\n");
    EXPECT_EQ(solucionEnMarkdown(h), "# Solución: teclado\n"
                                     "\n"
                                     "$$\n"
                                     "\\begin{pmatrix}\n"
                                     "3 & -6\n"
                                     "\\end{pmatrix}\n"
                                     "$$\n"
                                     "\n"
                                     "$F_1 \\to -\\frac{1}{3}F_1$\n"
                                     "\n"
                                     "$$\n"
                                     "\\begin{pmatrix}\n"
                                     "-1 & 2\n"
                                     "\\end{pmatrix}\n"
                                     "$$\n");
}

TEST(Formatos, TheLatexOfASessionIsPinned)
{
    const fs::path caso = fs::path(OPFILAS_FUENTE) / "tests" / "solucion" / "fracciones";
    Peticion p;
    p.respuestas = leeTodo(caso / "respuestas");
    p.carpeta = caso.string();
    EXPECT_EQ(solucionEnLatex(historiaDe(ejecutaGrabando(p).sucesos)), leeTodo(caso / "esperado.tex"));
}

TEST(Opciones, TheBarOfAnAugmentedMatrixAndAnotherLetter)
{
    const Historia h = historiaDeSesion(ARCHIVO + SUMA + "0\n");
    Opciones curso;
    curso.barra = 1;
    curso.notacion.letra = "R";
    EXPECT_EQ(solucionEnTexto(h, curso), "Solución: ej.txt\n"
                                         "\n"
                                         "  1/2    2  |  3\n"
                                         "   -4  5/3  |  6\n"
                                         "\n"
                                         "R₂ → R₂ + 8·R₁\n"
                                         "\n"
                                         "  1/2     2  |   3\n"
                                         "    0  53/3  |  30\n");
    const std::string latex = solucionEnLatex(h, curso);
    EXPECT_NE(latex.find("\\[\n\\left(\\begin{array}{cc|c}\n\\frac{1}{2} & 2 & 3 \\\\\n-4 & \\frac{5}{3} & 6\n"
                         "\\end{array}\\right)\n\\xrightarrow{R_2 \\to R_2 + 8R_1}\n"),
              std::string::npos);
    EXPECT_NE(solucionEnMarkdown(h, curso).find("$R_2 \\to R_2 + 8R_1$"), std::string::npos);
}

TEST(Corte, WhereASessionStoppedIsSaid)
{
    const struct {
        std::string respuestas;
        const char* texto;
        const char* latex;
    } casos[] = {
        {"1\n1\n1\n65536\n1\n1\n2\n1\n1\n65536\n", "La sesión terminó por un desbordamiento en el paso 2 (F₁ → 65536·F₁).",
         "La sesión terminó por un desbordamiento en el paso 2 ($F_1 \\to 65536F_1$)."},
        {"1\n3\n2\n1\n0\n0\n2147483646\n0\n1\n2\n2\n1\n3\n100\n",
         "La sesión terminó por un desbordamiento en el paso 2 (forma escalonada reducida).",
         "La sesión terminó por un desbordamiento en el paso 2 (forma escalonada reducida)."},
        {ARCHIVO + SUMA, "La sesión no terminó con el código 0: las respuestas se acabaron antes.",
         "La sesión no terminó con el código 0: las respuestas se acabaron antes."},
        {"0\nej.txt\n2\n2\n", "La sesión no terminó con el código 0: las respuestas se acabaron antes.",
         "La sesión no terminó con el código 0: las respuestas se acabaron antes."},
        {"1\n2\n2\n1\n2\n2\n4\n200\n", NO_INVERTIBLE, NO_INVERTIBLE},
    };
    for (const auto& c : casos) {
        const Historia h = historiaDeSesion(c.respuestas);
        const std::string texto = solucionEnTexto(h), latex = solucionEnLatex(h);
        EXPECT_NE(texto.find(std::string("\n\n") + c.texto + "\n"), std::string::npos) << texto;
        EXPECT_NE(latex.find(std::string("\n\\noindent ") + c.latex + "\n\\end{document}\n"), std::string::npos) << latex;
        EXPECT_NE(solucionEnMarkdown(h).find(c.latex), std::string::npos);
    }
    // A session that ended well says nothing of the kind.
    const std::string bien = solucionEnTexto(historiaDeSesion(ARCHIVO + SUMA + "0\n"));
    EXPECT_EQ(bien.find("sesión"), std::string::npos);
}

TEST(Nombres, ADataFilesNameCannotBreakTheDocument)
{
    Historia h = historiaDeSesion(ARCHIVO + "0\n");
    h.archivo = "a_b#%&~^{}$\\<`*>ñ×\x01\xFF.txt";
    EXPECT_NE(solucionEnLatex(h).find("\\section*{Solución: \\texttt{a\\_b\\#\\%\\&\\textasciitilde{}"
                                      "\\textasciicircum{}\\{\\}\\$\\textbackslash{}<`*>ñ???.txt}}\n"),
              std::string::npos);
    EXPECT_EQ(primeraLinea(solucionEnMarkdown(h)), "# Solución: a\\_b\\#%\\&\\~^{}\\$\\\\\\<\\`\\*\\>ñ×??.txt");
    EXPECT_EQ(primeraLinea(solucionEnTexto(h)), "Solución: a_b#%&~^{}$\\<`*>ñ×??.txt");
    // A name as macOS writes it, each accent a mark after its letter: the
    // letters the font has, composed; a mark on no such letter, a "?".
    h.archivo = "An\xCC\x83o C\xCC\xA7" "e\xCC\x81u\xCC\x88 \xCC\x81q\xCC\x83.txt";
    EXPECT_NE(solucionEnLatex(h).find("\\texttt{Año Çéü ?q?.txt}"), std::string::npos);
}

TEST(Formatos, ASessionWithoutItsMatrixHasNothingToShow)
{
    const Historia h = historiaDeSesion("1\n0\n");
    ASSERT_FALSE(h.empezada);
    EXPECT_NE(solucionEnTexto(h).find(SIN_MATRIZ), std::string::npos);
    EXPECT_NE(solucionEnMarkdown(h).find(SIN_MATRIZ), std::string::npos);
    EXPECT_NE(solucionEnLatex(h).find(SIN_MATRIZ), std::string::npos);
}

TEST(Html, AGradersVerdictAndNotesAboveTheChainEscapedAsEveryName)
{
    Historia h = historiaDeSesion(ARCHIVO + SUMA + "0\n");
    h.archivo = "<b>&\"'.txt";
    const Encabezado encabezado{"incorrecto", {"la meta no se alcanzó: <2 de 3>", "copia de «A & B»\x01"}};
    const std::string html = solucionEnHtml(cadenaDe(h, false), {}, encabezado);
    const std::size_t titulo = html.find("<h1>Solución: &lt;b&gt;&amp;&quot;&#39;.txt</h1>\n");
    const std::size_t bloque = html.find("<section class=\"encabezado\">\n<p class=\"veredicto\">incorrecto</p>\n<ul>\n"
                                         "<li>la meta no se alcanzó: &lt;2 de 3&gt;</li>\n<li>copia de «A &amp; B»?</li>\n"
                                         "</ul>\n</section>\n<div class=\"cadena\">\n");
    EXPECT_NE(titulo, std::string::npos) << html;
    EXPECT_NE(bloque, std::string::npos) << html;
    EXPECT_LT(titulo, bloque);
    // Without one, nothing stands between the title and the chain.
    EXPECT_NE(solucionEnHtml(h).find("</h1>\n<div class=\"cadena\">\n"), std::string::npos);
    // An entry and an operation as a reader sees them: a minus sign, the
    // fraction stacked with its text.
    EXPECT_NE(html.find("<td>" + std::string("\xE2\x88\x92") + "4</td><td><span class=\"fr\"><span class=\"sr\">5/3</span>"),
              std::string::npos);
    EXPECT_NE(html.find("<span class=\"op\">F₂ → F₂ + 8·F₁</span>"), std::string::npos);
}

namespace {

// A matrix of integers and fractions written as "1 -1/2; 0 3".
Matriz matrizDeTexto(const std::string& filas)
{
    Matriz a;
    std::istringstream lineas(filas);
    std::string fila;
    while (std::getline(lineas, fila, ';')) {
        std::istringstream entradas(fila);
        std::string e;
        int n = 0;
        while (entradas >> e) {
            const std::size_t barra = e.find('/');
            a.entradas.push_back(normalDe(std::stoi(e.substr(0, barra)), barra == std::string::npos ? 1 : std::stoi(e.substr(barra + 1))));
            ++n;
        }
        a.n = n;
        ++a.m;
    }
    return a;
}

} // namespace

TEST(Sistema, WhatTheReducedMatrixSays)
{
    const struct {
        const char* matriz;
        const char* texto;
        const char* latex;
    } casos[] = {
        {"1 0 0 2; 0 1 0 -1/3; 0 0 1 0", "El sistema tiene una sola solución: x₁ = 2, x₂ = −1/3, x₃ = 0.",
         "El sistema tiene una sola solución: $x_1 = 2$, $x_2 = -\\frac{1}{3}$, $x_3 = 0$."},
        {"1 0 3 2; 0 1 -1 1; 0 0 0 0", "El sistema tiene infinitas soluciones: x₃ libre; x₁ = 2 − 3x₃, x₂ = 1 + x₃.",
         "El sistema tiene infinitas soluciones: $x_3$ libre; $x_1 = 2 - 3x_3$, $x_2 = 1 + x_3$."},
        {"1 -1/2 0 3/7 0; 0 0 1 -2 -5", "El sistema tiene infinitas soluciones: x₂, x₄ libres; x₁ = (1/2)x₂ − (3/7)x₄, x₃ = −5 + 2x₄.",
         "El sistema tiene infinitas soluciones: $x_2$, $x_4$ libres; $x_1 = \\frac{1}{2}x_2 - \\frac{3}{7}x_4$, "
         "$x_3 = -5 + 2x_4$."},
        {"0 0 0; 0 0 0", "El sistema tiene infinitas soluciones: x₁, x₂ libres.",
         "El sistema tiene infinitas soluciones: $x_1$, $x_2$ libres."},
        {"1 2 0; 0 0 1; 0 0 0", "El sistema es incompatible: la fila 2 dice 0 = 1.",
         "El sistema es incompatible: la fila 2 dice $0 = 1$."},
        {"0 0 0 0 0 0 0 0 0 0 0 1 4", "El sistema tiene infinitas soluciones: x₁, x₂, x₃, x₄, x₅, x₆, x₇, x₈, x₉, x₁₀, x₁₁ libres; x₁₂ = 4.",
         "El sistema tiene infinitas soluciones: $x_1$, $x_2$, $x_3$, $x_4$, $x_5$, $x_6$, $x_7$, $x_8$, $x_9$, $x_{10}$, $x_{11}$ libres; "
         "$x_{12} = 4$."},
    };
    for (const auto& c : casos) {
        const Sistema s = sistemaDe(matrizDeTexto(c.matriz));
        EXPECT_EQ(fraseDelSistema(s, SISTEMA_EN_TEXTO), c.texto) << c.matriz;
        EXPECT_EQ(sistemaEnTexto(matrizDeTexto(c.matriz)), c.texto) << c.matriz;
    }
    // What is not the reduced form says nothing of the system yet: a pivot
    // not 1, an entry above a pivot, a row of zeros above a pivot, pivots
    // out of order.
    for (const char* matriz : {"2 0 1; 0 1 1", "1 1 1; 0 1 1", "0 0 0; 1 0 1", "0 1 1; 1 0 1"})
        EXPECT_EQ(sistemaDe(matrizDeTexto(matriz)).tipo, Sistema::Tipo::noReducida) << matriz;

    // In each format, after the chain.
    for (const auto& c : casos) {
        Historia h = historiaDeSesion(ARCHIVO + "0\n");
        h.inicial = matrizDeTexto(c.matriz);
        Opciones sistema;
        sistema.sistema = true;
        EXPECT_NE(solucionEnTexto(h, sistema).find(std::string("\n\n") + c.texto + "\n"), std::string::npos);
        EXPECT_NE(solucionEnLatex(h, sistema).find(std::string("\n\\noindent ") + c.latex + "\n\\end{document}"), std::string::npos);
        EXPECT_NE(solucionEnMarkdown(h, sistema).find(std::string("\n") + c.latex + "\n"), std::string::npos);
        EXPECT_NE(solucionEnHtml(h, sistema).find("<p>El sistema "), std::string::npos);
    }
}

TEST(Meta, TheTitleNamesTheGoalAndTheEndSaysWhetherTheSessionMetIt)
{
    const std::string reduce = "2\n2\n-3\n1\n1\n2\n-1/2\n2\n1\n-2\n2\n"; // the 2 x 2 typed, to the identity
    const struct {
        std::string respuestas;
        Meta meta;
        const char* aviso;
    } casos[] = {
        {"1\n2\n2\n1\n2\n3\n4\n" + reduce + "0\n", Meta::identidad, "Meta alcanzada."},
        {"1\n2\n2\n1\n2\n3\n4\n" + reduce + "0\n", Meta::reducida, "Meta alcanzada."},
        {"1\n2\n2\n1\n2\n3\n4\n0\n", Meta::escalonada, "Meta no alcanzada: no es escalonada: el pivote de la fila 2 no está a la derecha del de la fila 1."},
        {"1\n2\n2\n1\n2\n3\n4\n100\n", Meta::reducida, "Meta no alcanzada: atajo: código 100."},
        {"1\n2\n2\n1\n2\n3\n4\n200\n", Meta::identidad, "Meta no alcanzada: atajo: código 200."},
    };
    for (const auto& c : casos) {
        Opciones opciones;
        opciones.meta = c.meta;
        const Historia h = historiaDeSesion(c.respuestas);
        const std::string texto = solucionEnTexto(h, opciones);
        // In the goals' own words, as the page names them.
        EXPECT_EQ(primeraLinea(texto), std::string("Solución: teclado (meta: ") + descripcionDeMeta(c.meta) + ")") << c.respuestas;
        EXPECT_NE(texto.find(std::string("\n\n") + c.aviso + "\n"), std::string::npos) << texto;
        EXPECT_NE(solucionEnLatex(h, opciones).find(std::string("\\noindent ") + c.aviso + "\n"), std::string::npos);
        EXPECT_NE(solucionEnHtml(h, opciones).find(std::string("<p>") + c.aviso + "</p>"), std::string::npos);
        EXPECT_EQ(primeraLinea(solucionEnMarkdown(h, opciones)), "# " + primeraLinea(texto));
    }
}
