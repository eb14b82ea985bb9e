// The feedback a class gets back: a folder per student as the platform
// named it, one page each, every text from a file escaped.
#include "grader/retroalimentacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corrector;

namespace {

// Builds a verdict with just the fields these tests need. A session counts as repeated unless the
// judgement is an error.
Veredicto con(Juicio juicio, std::vector<std::string> notas = {}, std::vector<std::string> operaciones = {})
{
    Veredicto v;
    v.juicio = juicio;
    v.repetida = juicio != Juicio::error;
    v.notas = std::move(notas);
    v.operaciones = std::move(operaciones);
    return v;
}

} // namespace

TEST(Retroalimentacion, AFolderPerStudentAsThePlatformNamedIt)
{
    // Ana's two files share one page. With no student name, the folder is named after the file,
    // and the second r.txt gets "-2" so that it does not overwrite the first. A path of ".." would
    // climb out of the output folder, so a fixed name replaces it.
    const std::vector<Corregido> resultados = {
        {"Ana_1_assignsubmission_file/a.txt", "Ana", con(Juicio::incorrecto), "", "1"},
        {"Ana_1_assignsubmission_onlinetext/onlinetext.html", "Ana", con(Juicio::correcto), "", "1"},
        {"Beto_2_assignsubmission_file_/r.txt", "Beto", con(Juicio::correcto), "", "2"},
        {"garcíaana_LATE_3001_5001_r.txt", "garcíaana", con(Juicio::correcto), "", "3001"},
        {"Carla/entrega/r.txt", "Carla", con(Juicio::correcto)},
        {"../sueltos/r.txt", "", con(Juicio::correcto)},
        {"otros/r.txt", "", con(Juicio::correcto)},
        {"..", "", con(Juicio::error, {"no es un archivo"})},
    };
    std::vector<std::string> rutas;
    for (const ArchivoNuevo& a : retroalimentacion(resultados, false))
        rutas.push_back(a.ruta);
    // The order is checked too: pages come in the order in which their students first appear.
    EXPECT_EQ(rutas, (std::vector<std::string>{
                         // The best file's folder: the text box's here.
                         "Ana_1_assignsubmission_onlinetext/opfilas.html",
                         "Beto_2_assignsubmission_file_/opfilas.html",
                         "garcíaana_LATE_3001_5001_r.txt/opfilas.html",
                         "Carla/opfilas.html",
                         "r.txt/opfilas.html",
                         "r.txt-2/opfilas.html",
                         "entrega/opfilas.html",
                     }));
}

TEST(Retroalimentacion, EachFilesVerdictNotesAndStepsEscaped)
{
    // Markup characters are placed in the student's name, the file name and a note, the three
    // texts that a submission can influence here. The wrong file is listed first so that the
    // sorting has something to do.
    const std::vector<Corregido> resultados = {
        {"Ana_1_assignsubmission_file/<script>.txt", "Ana <b>", con(Juicio::incorrecto, {"nota & \"otra\""}, {"F₁ ↔ F₃"}),
         "", "1"},
        {"Ana_1_assignsubmission_file/bien.txt", "Ana <b>", con(Juicio::correcto, {}, {"F₂ → F₂ − 3F₁"}), "", "1"},
    };
    const std::vector<ArchivoNuevo> a = retroalimentacion(resultados, false);
    // Two files of one student give a single page; stopping here keeps a[0] valid.
    ASSERT_EQ(a.size(), 1u);
    const std::string& p = a[0].bytes;
    EXPECT_TRUE(p.starts_with("<!DOCTYPE html>\n<html lang=\"es\">"));
    EXPECT_NE(p.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
    EXPECT_NE(p.find("<h1>Ana &lt;b&gt;</h1>"), std::string::npos);
    // The heading shows the file name alone, without the platform's folder.
    EXPECT_NE(p.find("<h2>&lt;script&gt;.txt</h2>"), std::string::npos);
    EXPECT_NE(p.find("<li>nota &amp; &quot;otra&quot;</li>"), std::string::npos);
    EXPECT_NE(p.find("<li>F₂ → F₂ − 3F₁</li>"), std::string::npos);
    // Searched without the closing bracket, so an opening script tag with attributes would be
    // found as well.
    EXPECT_EQ(p.find("<script"), std::string::npos);
    // The best first.
    EXPECT_LT(p.find("bien.txt"), p.find("&lt;script&gt;.txt"));
}

// A session too long for its chain: its steps listed up to what a worked
// solution is written for, past it only counted.
TEST(Retroalimentacion, AStepsListNoOneReadsIsCounted)
{
    // Tries both sides of the boundary: the maximum itself is still listed in full, and one more
    // step switches to the count.
    for (const std::size_t pasos : {solucion::PASOS_MAXIMOS, solucion::PASOS_MAXIMOS + 1}) {
        SCOPED_TRACE(pasos);
        const std::vector<Corregido> resultados = {
            {"Ana/r.txt", "Ana", con(Juicio::incorrecto, {}, std::vector<std::string>(pasos, "F₁ ↔ F₂"))}};
        // The page is copied out of the temporary vector, which is gone after this statement, and
        // at() throws if no page was made.
        const std::string p = retroalimentacion(resultados, false).at(0).bytes;
        const bool listados = pasos <= solucion::PASOS_MAXIMOS;
        EXPECT_EQ(p.find("<li>F₁ ↔ F₂</li>") != std::string::npos, listados);
        // The list and the sentence exclude each other, so a page showing both, or neither, fails.
        EXPECT_EQ(p.find("<p>" + std::to_string(pasos) + " pasos: demasiados para escribirlos aquí.</p>") != std::string::npos,
                  !listados);
        // Bounds the page in both cases; the longest list allowed is the one that comes nearest to
        // it.
        EXPECT_LT(p.size(), std::size_t{400000});
    }
}
