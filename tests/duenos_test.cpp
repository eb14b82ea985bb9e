// Whose exercise a file solved: with the sheet, a participant on another's
// exercise is incorrect, named; without it, students on one exercise are
// noted, their verdicts kept.
#include "grader/copias.h"
#include "grader/duenos.h"

#include <gtest/gtest.h>

using namespace corrector;

namespace {

// Builds a graded file as the tests need it. The second field is the top folder, so "Ana/r.txt"
// gives "Ana", which is what tells students apart here when participante is empty. An incorrect
// one starts with a note, so that the tests can tell added notes from kept ones.
Corregido archivo(const std::string& ruta, const std::string& participante, const std::string& ejercicio, Juicio juicio)
{
    Corregido c{ruta, ruta.substr(0, ruta.find('/')), {}};
    c.participante = participante;
    c.ejercicio = ejercicio;
    c.veredicto.juicio = juicio;
    // A full share, 3 of 3, is set whatever the verdict, so a logradas without value after
    // juzgaDuenos was cleared by it.
    c.veredicto.logradas = 3;
    c.veredicto.columnas = 3;
    if (juicio == Juicio::incorrecto)
        c.veredicto.notas.push_back("la meta se perdió en el paso 4");
    return c;
}

// Keyed by the exercise's folder, with the owner's number and name. 20004 has no name, so the note
// must fall back on the number; ejercicio-09 has no owner, so nobody can be on another's exercise
// there.
const Duenos DUENOS = {
    {"ejercicio-20001", {"20001", "Álvaro Peña"}},
    {"ejercicio-20002", {"20002", "beto ruiz"}},
    {"ejercicio-20004", {"20004", ""}},
    {"ejercicio-09", {"", ""}},
};

} // namespace

TEST(Duenos, AnotherParticipantsExerciseIsIncorrect)
{
    const struct {
        Corregido antes;
        Juicio juicio;
        const char* primeraNota; // "" for none
    } casos[] = {
        {archivo("a/r.txt", "20001", "ejercicio-20001", Juicio::correcto), Juicio::correcto, ""},
        {archivo("b/r.txt", "20002", "ejercicio-20001", Juicio::correcto), Juicio::incorrecto,
         "ejercicio de otro participante: Álvaro Peña"},
        {archivo("b/s.txt", "20002", "ejercicio-20004", Juicio::incorrecto), Juicio::incorrecto,
         "ejercicio de otro participante: participante 20004"},
        {archivo("c/r.txt", "20003", "ejercicio-20002", Juicio::error), Juicio::error, ""},
        // Nobody's exercise, no exercise, no participant: as they were.
        {archivo("d/r.txt", "20003", "ejercicio-09", Juicio::correcto), Juicio::correcto, ""},
        {archivo("e/r.txt", "20003", "", Juicio::incorrecto), Juicio::incorrecto, "la meta se perdió en el paso 4"},
        {archivo("f/r.txt", "", "ejercicio-20001", Juicio::correcto), Juicio::correcto, ""},
        {archivo("g/r.txt", "20005", "ejercicio-77", Juicio::correcto), Juicio::correcto, ""},
    };
    std::vector<Corregido> resultados;
    for (const auto& c : casos)
        resultados.push_back(c.antes);
    juzgaDuenos(resultados, DUENOS);
    // juzgaDuenos changes the results in place and casos keeps the copies from before, so index k
    // pairs the two.
    for (std::size_t k = 0; k < resultados.size(); ++k) {
        const Veredicto& v = resultados[k].veredicto;
        EXPECT_EQ(v.juicio, casos[k].juicio) << resultados[k].archivo;
        // The ownership note must come first: b/s.txt already has its note on the goal and ends
        // with two, the new one in front.
        EXPECT_EQ(v.notas.empty() ? "" : v.notas.front(), casos[k].primeraNota) << resultados[k].archivo;
        const bool ajeno = std::string(casos[k].primeraNota).starts_with("ejercicio de otro");
        EXPECT_EQ(v.logradas.has_value(), !ajeno) << "a share of another's goal: " << resultados[k].archivo;
        EXPECT_EQ(v.notas.size(), casos[k].antes.veredicto.notas.size() + (ajeno ? 1 : 0));
    }
}

TEST(Duenos, WithoutTheSheetStudentsOnOneExerciseAreNoted)
{
    // Ana's two files share a folder and the two Moodle_7 folders share participant 7, so neither
    // pair counts as two students. The last two have no exercise, which must not group them.
    std::vector<Corregido> resultados = {
        archivo("Ana/r.txt", "", "ejercicio-01", Juicio::correcto),
        archivo("Beto/r.txt", "", "ejercicio-01", Juicio::incorrecto),
        archivo("Ana/otra.txt", "", "ejercicio-01", Juicio::correcto),
        archivo("Zoe/r.txt", "", "ejercicio-02", Juicio::correcto),
        archivo("Moodle_7_onlinetext/x.html", "7", "ejercicio-03", Juicio::correcto),
        archivo("Moodle_7_file/r.txt", "7", "ejercicio-03", Juicio::correcto),
        archivo("sin/r.txt", "", "", Juicio::incorrecto),
        archivo("otro/r.txt", "", "", Juicio::incorrecto),
    };
    anotaMismoEjercicio(resultados);
    const std::vector<std::string> notas = {
        "mismo ejercicio que «Beto/r.txt»",
        "mismo ejercicio que «Ana/r.txt», «Ana/otra.txt»",
        "mismo ejercicio que «Beto/r.txt»",
        "", "", "", "", "",
    };
    for (std::size_t k = 0; k < resultados.size(); ++k) {
        const Veredicto& v = resultados[k].veredicto;
        const std::string ultima = v.notas.empty() ? "" : v.notas.back();
        // An empty expectation bars just a note on a shared exercise: the last two files keep the
        // note on the goal that archivo gave them.
        EXPECT_TRUE(ultima == notas[k] || (notas[k].empty() && !ultima.starts_with("mismo ejercicio")))
            << resultados[k].archivo << ": " << ultima;
        EXPECT_EQ(v.juicio, k == 1 || k >= 6 ? Juicio::incorrecto : Juicio::correcto) << resultados[k].archivo;
    }
}
