// The session as data: the runner in memory gives the program's own bytes
// and status on every whole-run case, and the dialogue tells each step, each
// refusal and each kind of end as it happens.
#include "ayuda.h"
#include "runner/ejecutor.h"
#include "runner/registro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A 2 by 3 matrix as a data file holds it: the sizes first, then the entries, with commas allowed
// between them.
const std::string EJEMPLO = "2 3\n1/2 2 3\n-4, 5/3, 6\n";

// Runs a session on typed answers and folds its events into a history. The example is served
// whatever file name is asked for, so these sessions need no data file on disk.
Historia historiaDeSesion(const std::string& respuestas)
{
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = [](const std::string&) { return std::optional<std::string>(EJEMPLO); };
    return historiaDe(ejecutaAnotando(p).sucesos);
}

// Writes entries as num/den, whole numbers included, with ";" closing each row, so one string
// comparison checks the shape and every stored fraction.
std::string textoDe(const Matriz& a)
{
    std::string t;
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            t += std::to_string(a.en(i, j).num) + "/" + std::to_string(a.en(i, j).den) + (j + 1 < a.n ? " " : ";");
    return t;
}

} // namespace

TEST(Ejecutor, EveryWholeRunCaseGivesTheProgramsBytesAndStatus)
{
    const fs::path casos = fs::path(OPFILAS_FUENTE) / "tests" / "casos";
    // Counted because an empty folder would otherwise let the loop pass without checking a case.
    int vistos = 0;
    for (const auto& caso : fs::directory_iterator(casos)) {
        Peticion p;
        p.respuestas = leeTodo(caso.path() / "tecleado");
        p.carpeta = caso.path().string();
        const Ejecucion hecha = ejecutaAnotando(p);
        const std::string nombre = caso.path().filename().string();
        EXPECT_EQ(hecha.salida, leeTodo(caso.path() / "esperado")) << nombre;
        EXPECT_EQ(hecha.estado, std::stoi(leeTodo(caso.path() / "estado"))) << nombre;
        // Every session tells how it ended, and with the status it had.
        ASSERT_FALSE(hecha.sucesos.empty()) << nombre;
        // The end must be the last event, with nothing told after it.
        EXPECT_EQ(hecha.sucesos.back().tipo, Suceso::Tipo::fin) << nombre;
        EXPECT_EQ(hecha.sucesos.back().estado, hecha.estado) << nombre;
        ++vistos;
    }
    EXPECT_GT(vistos, 0);
}

TEST(Anotador, StepsUndoAndResultAreToldInOrder)
{
    // Row 2 plus 8 times row 1, a refused constant, an undo, a swap, 100.
    const Historia h = historiaDeSesion("0\nej.txt\n2\n2\n0\n8\n1\n-1\n3\n1\n2\n100\n");
    // The answers choose file input, then code 2 on row 2, where the constant 0 is refused and 8
    // taken, with row 1 as the source. Then come the undo, code 3 on rows 1 and 2, and code 100.
    ASSERT_TRUE(h.empezada);
    EXPECT_EQ(h.origen, Origen::archivo);
    EXPECT_EQ(h.archivo, "ej.txt");
    EXPECT_EQ(textoDe(h.inicial), "1/2 2/1 3/1;-4/1 5/3 6/1;");
    ASSERT_EQ(h.etapas.size(), 4u);

    const Etapa& suma = h.etapas[0];
    EXPECT_EQ(suma.paso.codigo, 2);
    EXPECT_EQ(suma.paso.i, 2);
    EXPECT_EQ(suma.paso.j, 1);
    EXPECT_EQ(suma.paso.c.num, 8);
    // The refused 0 belongs to the step that was being asked for, and it is counted again in the
    // session's total below.
    EXPECT_EQ(suma.rechazos, 1);
    // Row 2 becomes -4 + 8/2 = 0, 5/3 + 16 = 53/3 and 6 + 24 = 30.
    EXPECT_EQ(textoDe(suma.despues), "1/2 2/1 3/1;0/1 53/3 30/1;");

    EXPECT_EQ(h.etapas[1].paso.codigo, -1);
    // An undo is a stage of its own, added after the step it cancels, which stays in the list.
    EXPECT_EQ(h.etapas[1].despues, h.inicial);
    EXPECT_EQ(h.etapas[2].paso.codigo, 3);
    EXPECT_EQ(textoDe(h.etapas[2].despues), "-4/1 5/3 6/1;1/2 2/1 3/1;");
    EXPECT_EQ(h.etapas[3].efecto, Efecto::reducida);
    // Code 100 reduces the matrix fully: 30 over 53/3 gives 90/53, and 6 - 4 * 90/53 gives -42/53.
    EXPECT_EQ(textoDe(h.actual()), "1/1 0/1 -42/53;0/1 1/1 90/53;");

    EXPECT_EQ(h.rechazos, 1);
    EXPECT_TRUE(h.terminada);
    EXPECT_EQ(h.fin, Fin::codigo100);
    EXPECT_EQ(h.estado, 0);
}

TEST(Anotador, EachKindOfEndIsTold)
{
    // Status 0 goes with the ends the user chose by code, 1 with the others. Code 200 ends the
    // session only for a square matrix, such as the typed 1 by 1. In the overflow row, 65536 is
    // doubled to 131072 and then multiplied by 65536.
    const struct {
        const char* respuestas;
        Fin fin;
        int estado;
    } casos[] = {
        {"0\nej.txt\n0\n", Fin::codigo0, 0},
        {"0\nej.txt\n200\n200\n", Fin::finDeEntrada, 1}, // not square: goes on, then no answer
        {"1\n1\n1\n5\n200\n", Fin::codigo200, 0},
        {"0\nej.txt\n", Fin::finDeEntrada, 1},
        {"1\n0\n", Fin::dimensionCero, 1},
        {"1\n1\n1\n65536\n1\n1\n2\n1\n1\n65536\n", Fin::desbordamiento, 1},
    };
    for (const auto& c : casos) {
        const Historia h = historiaDeSesion(c.respuestas);
        EXPECT_TRUE(h.terminada) << c.respuestas;
        EXPECT_EQ(h.fin, c.fin) << c.respuestas;
        EXPECT_EQ(h.estado, c.estado) << c.respuestas;
    }
}

TEST(Anotador, AnOverflowLeavesItsStepAskedButNotDone)
{
    const Historia h = historiaDeSesion("1\n1\n1\n65536\n1\n1\n2\n1\n1\n65536\n");
    // Both multiplications are listed, since a stage is opened when its step is asked for, before
    // the arithmetic is tried.
    ASSERT_EQ(h.etapas.size(), 2u);
    EXPECT_TRUE(h.etapas[0].hecha);
    EXPECT_FALSE(h.etapas[1].hecha);
    EXPECT_EQ(h.etapas[1].paso.c.num, 65536);
    // The current matrix is that of the last completed stage, 65536 * 2, not of the pending one.
    EXPECT_EQ(h.actual().en(0, 0).num, 131072);
}

TEST(Anotador, ARefusedFileAndAnUnfinishedMatrixTellNoStart)
{
    Peticion p;
    p.respuestas = "0\nno-esta.txt\n";
    // An empty optional stands for a file that cannot be served.
    p.sirve = [](const std::string&) { return std::optional<std::string>(); };
    const Historia sinArchivo = historiaDe(ejecutaAnotando(p).sucesos);
    EXPECT_FALSE(sinArchivo.empezada);
    EXPECT_EQ(sinArchivo.fin, Fin::archivoRechazado);

    // A 2 by 2 matrix with only two of its entries typed: the start is told once the matrix is
    // complete, so there is none here.
    const Historia aMedias = historiaDeSesion("1\n2\n2\n1\n2\n");
    EXPECT_FALSE(aMedias.empezada);
    EXPECT_EQ(aMedias.fin, Fin::finDeEntrada);
}

TEST(Anotador, OneRowAndNotSquareAreStepsThatChangeNothing)
{
    // A 1 by 2 matrix. Codes 2 and 3 need a second row, so they take no further answers, and 200
    // needs a square matrix. The final 0 ends the session without adding a stage.
    const Historia h = historiaDeSesion("1\n1\n2\n3\n4\n2\n3\n200\n0\n");
    ASSERT_EQ(h.etapas.size(), 3u);
    EXPECT_EQ(h.etapas[0].efecto, Efecto::unaSolaFila);
    EXPECT_EQ(h.etapas[1].efecto, Efecto::unaSolaFila);
    EXPECT_EQ(h.etapas[2].efecto, Efecto::noCuadrada);
    EXPECT_EQ(h.actual(), h.inicial);
    EXPECT_EQ(h.fin, Fin::codigo0);
}

TEST(Anotador, TheStartUpPromptsRefusalsAreToldByTheirQuestion)
{
    // The source twice, the rows once, the columns once, an entry twice.
    const Historia h = historiaDeSesion("7\nx\n1\n21\n1\n0/0\n2\nz\n1/0\n4\n5\n0\n");
    ASSERT_TRUE(h.empezada);
    EXPECT_EQ(h.rechazos, 6);
    EXPECT_EQ(textoDe(h.inicial), "4/1 5/1;");

    Peticion p;
    p.respuestas = "7\nx\n1\n21\n1\n0/0\n2\nz\n1/0\n4\n5\n0\n";
    // The history gives only the total of refusals, so the session is run again to read from the
    // raw events which question each one answered.
    std::vector<Pregunta> preguntas;
    for (const Suceso& s : ejecutaAnotando(p).sucesos)
        if (s.tipo == Suceso::Tipo::rechaza)
            preguntas.push_back(s.pregunta);
    const std::vector<Pregunta> esperadas = {Pregunta::fuente, Pregunta::fuente, Pregunta::filas,
                                             Pregunta::columnas, Pregunta::elemento, Pregunta::elemento};
    EXPECT_EQ(preguntas, esperadas);
}

// A listener may stop a run by throwing (a command that will not hold a
// session that long): the run's storage and input are given back, and the
// next run is as it would have been.
TEST(Ejecutor, AListenerThatThrowsEndsTheRunAndTheNextOneIsWhole)
{
    // A type of its own, so that the check below cannot be satisfied by some other exception.
    struct Basta {};
    struct HastaTresPasos : Oyente {
        int pasos = 0;
        void inicio(Origen, const char*, Matr, int, int) override {}
        void pide(const Paso&) override
        {
            // Throws from inside the third request, while the session still has steps to come.
            if (++pasos == 3)
                throw Basta{};
        }
        void termina(Efecto, Matr, int, int) override {}
        void rechaza(Pregunta) override {}
        void fin(Fin, int) override {}
    } corta;
    Peticion p;
    // Four swaps and an exit, so stopping at the third leaves answers unread.
    p.respuestas = "0\nej.txt\n3\n1\n2\n3\n1\n2\n3\n1\n2\n3\n1\n2\n0\n";
    p.sirve = [](const std::string&) { return std::optional<std::string>(EJEMPLO); };
    const Ejecucion entera = ejecutaAnotando(p);
    // Read after one complete run, so that equality at the end means neither the stopped run nor
    // the one after it moved the count.
    const long reservas = reservasPedidas();
    EXPECT_THROW(ejecutaOyendo(p, corta), Basta);
    EXPECT_EQ(corta.pasos, 3);
    const Ejecucion despues = ejecutaAnotando(p);
    EXPECT_EQ(despues.estado, entera.estado);
    EXPECT_EQ(despues.salida, entera.salida);
    EXPECT_EQ(despues.sucesos.size(), entera.sucesos.size());
    EXPECT_EQ(reservasPedidas(), reservas);
}
