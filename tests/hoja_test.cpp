// The grader's results into a platform's sheet: the best file per
// participant, the share each verdict earns, the comment, who has no
// submission and which files have no participant; and copies noted.
#include "grader/copias.h"
#include "grader/hoja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corrector;

namespace {

// Builds a verdict in which repetida is false only for Juicio::error. Leaving logradas out is not
// the same as giving 0: with partial credit, the first table below expects 0/1 for the one and 0/3
// for the other. Since columnas is 3 unless given, a call with 2 logradas means 2 of 3 columns.
Veredicto con(Juicio juicio, std::vector<std::string> notas = {}, std::optional<int> logradas = std::nullopt,
              int columnas = 3)
{
    Veredicto v;
    v.juicio = juicio;
    v.repetida = juicio != Juicio::error;
    v.logradas = logradas;
    v.columnas = columnas;
    v.notas = std::move(notas);
    return v;
}

// Beto alone starts with a grade and a comment, to show what filling a row keeps. Zoe is given no
// file in the test that uses this sheet, and Óscar's name takes a letter outside ASCII through
// reading and writing.
const char* const MOODLE = "Identifier,Full name,Grade,Maximum Grade,Last modified (grade),Feedback comments\n"
                           "Participant 1,Ana,,10.00,-,\n"
                           "Participant 2,Beto,4.00,10.00,-,antes\n"
                           "Participant 3,Zoe,,10.00,-,\n"
                           "Participant 4,Óscar,,10.00,-,\n";

// Cuts the text after each line feed and leaves the line feed out of the item, so the end of the
// text adds no empty item. The text must end in a line feed. A carriage return would stay in its
// item and make the comparison fail.
std::vector<std::string> lineas(const std::string& texto)
{
    std::vector<std::string> l;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find('\n', inicio);
        l.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return l;
}

} // namespace

TEST(HojaDelCorrector, WhatEachVerdictEarns)
{
    // parte is the fraction of the grade, empty when the verdict earns none to write. With
    // parcial, 2 of 3 columns give 2/3; without it the same verdict gives 0/1. All 3 columns
    // reached in too many steps are held to 2/3, while a shortcut or another matrix gives 0/1
    // whatever was reached.
    const struct {
        Veredicto veredicto;
        bool parcial;
        std::optional<std::pair<int, int>> parte;
    } casos[] = {
        {con(Juicio::correcto), false, std::pair{1, 1}},
        {con(Juicio::correcto), true, std::pair{1, 1}},
        {con(Juicio::incorrecto, {}, 2), false, std::pair{0, 1}},
        {con(Juicio::incorrecto, {}, 2), true, std::pair{2, 3}},
        // Only correcto earns all: a goal met past the step limit does not.
        {con(Juicio::incorrecto, {"9 pasos, más que el límite de 5"}, 3), true, std::pair{2, 3}},
        {con(Juicio::incorrecto, {"atajo: código 100 (en el paso 1)"}, 3), true, std::pair{0, 1}},
        {con(Juicio::incorrecto, {"otra matriz"}), true, std::pair{0, 1}},
        {con(Juicio::incorrecto, {}, 0), true, std::pair{0, 3}},
        {con(Juicio::error, {"es una imagen PNG"}), true, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(notasEnLinea(c.veredicto));
        const auto p = parteDe(c.veredicto, c.parcial);
        // Stops the test on a mismatch, because the lines below read c.parte whenever p has a
        // value.
        ASSERT_EQ(p.has_value(), c.parte.has_value());
        if (p) {
            EXPECT_EQ(p->logradas, c.parte->first);
            EXPECT_EQ(p->total, c.parte->second);
        }
    }
}

TEST(HojaDelCorrector, EachParticipantGetsTheirBestFile)
{
    const campus::LecturaDeHoja l = campus::leeHoja(MOODLE, "");
    ASSERT_EQ(l.error, "");
    const std::string ana = "Ana_1_assignsubmission_file/", beto = "Beto_2_assignsubmission_file/";
    // The last field is the participant's number, matched with "Participant 1" and so on in the
    // sheet. Ana has three files from two folders, tied together by the number 1 although the
    // second folder's student name differs. Number 9 is not in the sheet, and the loose file has
    // no number at all.
    const std::vector<Corregido> resultados = {
        {ana + "a.txt", "Ana", con(Juicio::incorrecto, {"no es escalonada"}, 1), "", "1"},
        {ana + "b.txt", "Ana", con(Juicio::correcto), "", "1"},
        {"Ana_1_assignsubmission_onlinetext/onlinetext.html", "Ana_1_assignsubmission_onlinetext",
         con(Juicio::error, {"no es texto"}), "", "1"},
        {beto + "<b>.txt", "Beto", con(Juicio::error, {"es una imagen PNG"}), "", "2"},
        {"Óscar_4_assignsubmission_file/r.txt", "Óscar_4_assignsubmission_file",
         con(Juicio::incorrecto, {"no es escalonada"}, 2), "", "4"},
        {"Pedro_9_assignsubmission_file/r.txt", "Pedro_9_assignsubmission_file", con(Juicio::correcto), "", "9"},
        {"suelto.txt", "", con(Juicio::correcto)},
    };
    // The last argument turns on partial credit: Óscar's 2 of 3 columns on a maximum of 10.00
    // become 6.67.
    const HojaRellena r = rellenaHoja(l.hoja, resultados, true);
    // Ana's row takes the grade of the correct file and names her other two in the comment. Beto's
    // old comment stays, with the new one after a <br>. A comment holding a comma is quoted, as
    // Ana's and Óscar's are; Beto's has none and stays bare.
    EXPECT_EQ(lineas(r.bytes),
              (std::vector<std::string>{
                  "Identifier,Full name,Grade,Maximum Grade,Last modified (grade),Feedback comments",
                  "Participant 1,Ana,10.00,10.00,-,\"opfilas: «b.txt»: correcto; también entregó «a.txt» (incorrecto), "
                  "«onlinetext.html» (error)\"",
                  // An error leaves the grade as it was.
                  "Participant 2,Beto,4.00,10.00,-,antes<br>opfilas: error: es una imagen PNG",
                  "Participant 3,Zoe,,10.00,-,",
                  "Participant 4,Óscar,6.67,10.00,-,\"opfilas: incorrecto, 2 de 3 columnas: no es escalonada\"",
              }));
    // Zoe is the one counted. Beto's only file is an error, yet it is still a submission.
    EXPECT_EQ(r.sinEntrega, 1);
    EXPECT_EQ(r.sinParticipante, (std::vector<std::string>{"Pedro_9_assignsubmission_file/r.txt", "suelto.txt"}));
}

// Answers that differ only in their last line end, or in the kind of line
// end, are the same answers; a line more is not.
TEST(HojaDelCorrector, CopiesWhateverTheirLastLineEnd)
{
    // Each text is compared with "0\nm.txt\n0\n". A lone carriage return counts as a line end too,
    // and one missing or present at the very end makes no difference, but a further empty line
    // does.
    const struct {
        const char* otras;
        bool copia;
    } casos[] = {
        {"0\nm.txt\n0", true},
        {"0\r\nm.txt\r\n0", true},
        {"0\rm.txt\r0\r", true},
        {"0\nm.txt\n0\n\n", false},
        {"0\nm.txt\n00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.otras);
        // Made anew for each case, since anotaCopias adds its notes to the results it is given.
        std::vector<Corregido> resultados = {{"Ana/r.txt", "Ana", con(Juicio::correcto)},
                                             {"Beto/r.txt", "Beto", con(Juicio::correcto)}};
        // The two lists go by position: answers k belong to result k.
        anotaCopias(resultados, {"0\nm.txt\n0\n", c.otras});
        EXPECT_EQ(resultados[0].veredicto.notas.size(), c.copia ? 1u : 0u);
        EXPECT_EQ(resultados[1].veredicto.notas.size(), c.copia ? 1u : 0u);
    }
}

TEST(HojaDelCorrector, CopiesNameEachOther)
{
    // Ana's two folders share the number 1, so her files are not copies of each other. Dario's two
    // files have no number and are held together by the student's name. Elena and Fede both have
    // empty answers, but their verdicts are errors.
    std::vector<Corregido> resultados = {
        {"Ana_1_assignsubmission_file/r.txt", "Ana_1_assignsubmission_file", con(Juicio::correcto), "", "1"},
        {"Ana_1_assignsubmission_onlinetext/onlinetext.html", "Ana_1_assignsubmission_onlinetext", con(Juicio::correcto), "", "1"},
        {"Beto_2_assignsubmission_file/r.txt", "Beto_2_assignsubmission_file", con(Juicio::correcto), "", "2"},
        {"Carla/r.txt", "Carla", con(Juicio::incorrecto)},
        {"Dario/r.txt", "Dario", con(Juicio::incorrecto)},
        {"Dario/otra.txt", "Dario", con(Juicio::incorrecto)},
        {"Elena/vacio.txt", "Elena", con(Juicio::error, {"vacío"})},
        {"Fede/vacio.txt", "Fede", con(Juicio::error, {"vacío"})},
    };
    anotaCopias(resultados, {"0\nm.txt\n0\n", "0\r\nm.txt\r\n0\r\n", "0\nm.txt\n0\n", "1\n", "1\r", "1\n", "", ""});
    const std::vector<std::string> notas = {
        "mismas respuestas que «Beto_2_assignsubmission_file/r.txt»",
        "mismas respuestas que «Beto_2_assignsubmission_file/r.txt»",
        "mismas respuestas que «Ana_1_assignsubmission_file/r.txt», «Ana_1_assignsubmission_onlinetext/onlinetext.html»",
        "mismas respuestas que «Dario/r.txt», «Dario/otra.txt»",
        "mismas respuestas que «Carla/r.txt»",
        "mismas respuestas que «Carla/r.txt»",
        "vacío",
        "vacío",
    };
    for (std::size_t k = 0; k < resultados.size(); ++k) {
        SCOPED_TRACE(resultados[k].archivo);
        // The last note is where a copy would be noted. For Elena and Fede it is still "vacío", so
        // equal empty answers add nothing.
        EXPECT_EQ(resultados[k].veredicto.notas.back(), notas[k]);
    }
    // A copy is only noted; the verdict stays as it was.
    EXPECT_EQ(resultados[0].veredicto.juicio, Juicio::correcto);
}

// Whatever order a folder is read in, a note names the first of the other
// files in the table's order and counts the rest, each file's answers
// going with it when the rows are sorted.
TEST(HojaDelCorrector, CopiesNamedInTheTablesOrder)
{
    std::vector<Corregido> resultados;
    std::vector<std::string> respuestas;
    // Runs from 1999 down to 0, the reverse of the table's order. Adding 10000 gives every name
    // five digits, so sorting them as text is also sorting them as numbers. Even and odd students
    // form two groups of 1000 equal answers.
    for (int k = 2000; k-- > 0;) {
        const std::string alumno = "alumno " + std::to_string(10000 + k);
        resultados.push_back({alumno + "/r.txt", alumno, con(Juicio::correcto)});
        respuestas.push_back(k % 2 == 0 ? "0\nm.txt\n0\n" : "0\r\nm.txt\r\n100\r\n");
    }
    // The second file of the first student is no copy of the student's own.
    resultados.push_back({"alumno 10000/s.txt", "alumno 10000", con(Juicio::correcto)});
    respuestas.push_back("0\nm.txt\n0\n");
    // Sorts both lists together, and must come before anotaCopias, whose notes name files in the
    // order it finds them.
    ordena(resultados, respuestas);
    anotaCopias(resultados, respuestas);
    ASSERT_EQ(resultados[0].archivo, "alumno 10000/r.txt");
    // The even group has 1001 files. Without this one and the student's own s.txt, 999 are left:
    // three named and 996 more.
    EXPECT_EQ(resultados[0].veredicto.notas.back(),
              "mismas respuestas que «alumno 10002/r.txt», «alumno 10004/r.txt», «alumno 10006/r.txt» y 996 más");
    // Row 2, not 1, because s.txt of student 10000 sorts between them.
    EXPECT_EQ(resultados[2].archivo, "alumno 10001/r.txt");
    EXPECT_EQ(resultados[2].veredicto.notas.back(),
              "mismas respuestas que «alumno 10003/r.txt», «alumno 10005/r.txt», «alumno 10007/r.txt» y 996 más");
    // Student 10002 has one file, so the other 1000 of the group all count, both of student
    // 10000's among them: three named and 997 more.
    EXPECT_EQ(resultados[3].veredicto.notas.back(),
              "mismas respuestas que «alumno 10000/r.txt», «alumno 10000/s.txt», «alumno 10004/r.txt» y 997 más");
}
