// Grading a session: the path is replayed and judged, never compared byte
// by byte with a model answer, and nothing the answers say is taken on
// trust. The example exercise (examples/ejercicio) is the fixture.
#include "ayuda.h"
#include "grader/corregido.h"
#include "grader/califica.h"
#include "grader/repeticion.h"
#include "runner/respuestas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace corrector;

namespace {

namespace fs = std::filesystem;

const fs::path EJERCICIO = fs::path(OPFILAS_FUENTE) / "examples" / "ejercicio";

// Read and parsed once, at the first call, then shared by reference; matriz.txt has to parse, as
// the result is dereferenced at once. Its matrix is 2 1 1 / 1 3 2 / 1 0 0, the starting point of
// most traces in this file.
const Ejercicio& delEjemplo()
{
    static const Ejercicio e = *ejercicioDe("matriz.txt", leeTodo(EJERCICIO / "matriz.txt"));
    return e;
}

// The example's own solution, without its final 0.
std::string solucionSinCero()
{
    std::string r = leeTodo(EJERCICIO / "respuestas.txt");
    // The cut below takes off two characters, so the text must end in a line holding just 0. The
    // line break before it stays, and callers can append further answers directly.
    EXPECT_EQ(r.substr(r.size() - 3), "\n0\n");
    return r.substr(0, r.size() - 2);
}

// Its seven row operations, after the data file's name.
std::string pasosDeLaSolucion() { return solucionSinCero().substr(std::string("0\nmatriz.txt\n").size()); }

// The example's matrix typed at the keyboard, each entry as given (the
// program keeps values, not what was typed).
std::string tecleada(const std::string& entradas) { return "1\n3\n3\n" + entradas; }

Opciones con(Meta meta)
{
    Opciones o;
    o.meta = meta;
    return o;
}

} // namespace

TEST(Califica, PathsAndEndsOfTheExampleExercise)
{
    const std::string solucion = solucionSinCero();
    Opciones atajos = con(Meta::identidad);
    atajos.permiteAtajos = true;
    Opciones estricto = con(Meta::identidad);
    estricto.estricto = true;
    Opciones seis = con(Meta::identidad), siete = con(Meta::identidad);
    // The example's solution takes 7 steps, so these limits fall on either side of it: 7 against 6
    // fails, 7 against 7 passes, since the limit itself is allowed.
    seis.maxPasos = 6;
    siete.maxPasos = 7;
    // How to read the answers: 0 and a name load a data file; 1, the two sizes and the entries
    // type a matrix. Then, at the menu, «1 r k» multiplies row r by k, «2 r k s» adds k times row
    // s to row r, «3 r s» swaps two rows, -1 undoes, 100 and 200 are the shortcuts and 0 ends the
    // session. In the overflow row 2·65536 = 131072 still fits, but a second product by 65536 does
    // not, and just the first counts as a step.
    const struct {
        const char* nombre;
        std::string respuestas;
        Opciones opciones;
        Juicio juicio;
        const char* nota; // one of its notes, whole ("" for none)
        // Row operations carried out, a slip later undone included: the seven of the solution plus
        // one undone make 8. Shortcut codes, the undo itself and the operation that overflows add
        // nothing.
        int pasos;
    } casos[] = {
        {"the example's own solution", solucion + "0\n", con(Meta::identidad), Juicio::correcto, "", 7},
        // No swap first: another order, other rows, the same identity.
        {"another path", "0\nmatriz.txt\n2\n1\n-2\n3\n2\n2\n-1\n3\n2\n2\n-3\n1\n2\n1\n1\n2\n1\n2\n-1\n3\n1\n3\n3\n2\n3\n0\n",
         con(Meta::identidad), Juicio::correcto, "", 7},
        {"a slip undone", "0\nmatriz.txt\n3\n1\n3\n1\n1\n5\n-1\n" + pasosDeLaSolucion().substr(6) + "0\n",
         con(Meta::identidad), Juicio::correcto, "", 8},
        // Still correct, with a word that it may be another exercise's.
        {"the data file under the session's own name", "0\nmi-matriz.txt\n" + pasosDeLaSolucion() + "0\n",
         con(Meta::identidad), Juicio::correcto, "tecleó el archivo de datos «mi-matriz.txt», no «matriz.txt»: ¿es de otro ejercicio?", 7},
        {"the matrix typed, 2 as 4/2", tecleada("4/2\n1\n1\n1\n3\n2\n1\n0\n0\n") + pasosDeLaSolucion() + "0\n",
         con(Meta::identidad), Juicio::correcto, "matriz tecleada", 7},
        {"one entry typed otherwise", tecleada("2\n1\n1\n5\n3\n2\n1\n0\n0\n") + pasosDeLaSolucion() + "0\n",
         con(Meta::identidad), Juicio::incorrecto, "otra matriz: la entrada (2,1) es 5, no 1", 7},
        {"another shape typed", "1\n2\n2\n2\n1\n1\n3\n0\n", con(Meta::identidad), Juicio::incorrecto,
         "otra matriz: 2×2, no 3×3", 0},
        {"code 100 on the exercise's matrix", "0\nmatriz.txt\n100\n", con(Meta::identidad), Juicio::incorrecto,
         "atajo: código 100 (en el paso 1)", 0},
        {"code 100, shortcuts allowed", "0\nmatriz.txt\n100\n", atajos, Juicio::correcto,
         "atajo: código 100 (en el paso 1), permitido", 0},
        {"code 200 on the exercise's matrix", "0\nmatriz.txt\n200\n", atajos, Juicio::incorrecto,
         "atajo: código 200 (en el paso 1), permitido", 0},
        {"code 100 once the goal was met", solucion + "100\n", con(Meta::identidad), Juicio::correcto,
         "comprobó con 100", 7},
        {"the goal met, then lost", solucion + "1\n1\n2\n0\n", con(Meta::identidad), Juicio::incorrecto,
         "alcanzado en el paso 7 y perdido en el paso 8", 8},
        {"no code 0 at the end", solucion, con(Meta::identidad), Juicio::correcto, "sin código 0", 7},
        {"no code 0, strict", solucion, estricto, Juicio::incorrecto, "sin código 0", 7},
        {"no code 0, the last line open", solucion.substr(0, solucion.size() - 1), con(Meta::identidad),
         Juicio::correcto, "sin código 0", 7},
        {"answers that stop within a step", solucion + "2\n1\n", con(Meta::identidad), Juicio::incorrecto,
         "las respuestas se acaban a mitad de una operación", 7},
        {"an overflow", "0\nmatriz.txt\n1\n1\n65536\n1\n1\n65536\n0\n", con(Meta::identidad), Juicio::incorrecto,
         "desbordamiento en el paso 2", 1},
        {"an unfinished matrix", tecleada("2\n1\n"), con(Meta::identidad), Juicio::incorrecto,
         "la sesión terminó antes de completar la matriz", 0},
        {"the goal not reached", "0\nmatriz.txt\n3\n1\n3\n0\n", con(Meta::identidad), Juicio::incorrecto,
         "no es la identidad: la entrada (2,1) no es 0", 1},
        {"more steps than an exam allows", solucion + "0\n", seis, Juicio::incorrecto,
         "7 pasos, más que el límite de 6", 7},
        {"as many as it allows", solucion + "0\n", siete, Juicio::correcto, "", 7},
    };
    for (const auto& c : casos) {
        const Veredicto v = califica(repite(c.respuestas, delEjemplo()), delEjemplo(), c.opciones);
        EXPECT_EQ(v.juicio, c.juicio) << c.nombre << ": " << notasEnLinea(v);
        EXPECT_EQ(v.pasos, c.pasos) << c.nombre;
        // A row without a note demands that there be none at all; a row with one just looks for it
        // in the list, so other notes may be there too.
        if (*c.nota == '\0')
            EXPECT_TRUE(v.notas.empty()) << c.nombre << ": " << notasEnLinea(v);
        else
            EXPECT_NE(std::find(v.notas.begin(), v.notas.end(), c.nota), v.notas.end())
                << c.nombre << ": " << notasEnLinea(v);
        // The command follows the session as it runs, keeping no session
        // whole: the same verdict, in every part.
        const Veredicto seguido = corrige(c.respuestas, delEjemplo(), c.opciones);
        EXPECT_EQ(seguido.juicio, v.juicio) << c.nombre;
        EXPECT_EQ(seguido.notas, v.notas) << c.nombre;
        EXPECT_EQ(seguido.pasos, v.pasos) << c.nombre;
        EXPECT_EQ(seguido.metaEn, v.metaEn) << c.nombre;
        EXPECT_EQ(seguido.logradas, v.logradas) << c.nombre;
        EXPECT_EQ(seguido.deshaceres, v.deshaceres) << c.nombre;
        EXPECT_EQ(seguido.rechazos, v.rechazos) << c.nombre;
        EXPECT_EQ(seguido.operaciones, v.operaciones) << c.nombre;
    }
}

TEST(Califica, CountsStepsUndosRefusalsAndWhereTheGoalWasMet)
{
    // A refused menu answer, a refused row, a slip undone, then the solution.
    const std::string respuestas = "0\nmatriz.txt\nx\n1\n9\n1\n5\n-1\n" + pasosDeLaSolucion() + "0\n";
    // The x at the menu and the row 9 of a 3×3 matrix are the two refusals; after the second the
    // session asks for the row again and takes 1. The slip and the solution's seven make 8 steps,
    // and the undo raises the operations listed to 9.
    const Veredicto v = califica(repite(respuestas, delEjemplo()), delEjemplo(), con(Meta::identidad));
    EXPECT_EQ(v.juicio, Juicio::correcto) << notasEnLinea(v);
    EXPECT_EQ(v.pasos, 8);
    EXPECT_EQ(v.deshaceres, 1);
    EXPECT_EQ(v.rechazos, 2);
    EXPECT_EQ(v.metaEn, 9); // steps as asked at the menu, the undo among them
    EXPECT_EQ(v.logradas, 3);
    EXPECT_EQ(v.columnas, 3);
    ASSERT_EQ(v.operaciones.size(), 9u);
    EXPECT_EQ(v.operaciones[0], "F₁ → 5·F₁");
    EXPECT_EQ(v.operaciones[1], "deshacer");
    EXPECT_EQ(v.operaciones[2], "F₁ ↔ F₃");
}

TEST(Califica, ProgressCountsTheColumnsAlreadyAsTheGoalNeedsThem)
{
    // In the last row the swap gives 1 0 0 / 1 3 2 / 2 1 1, then F₂ − F₁ = 0 3 2 and F₃ − 2·F₁ = 0
    // 1 1. The first column is now that of the identity and the other two are not, hence 1. The
    // second row stops after the swap, with 1 and 2 still below the pivot, hence 0.
    const struct {
        const char* respuestas;
        int logradas;
    } casos[] = {
        {"0\nm\n0\n", 0},
        {"0\nm\n3\n1\n3\n0\n", 0},                          // 1 0 0 / 1 3 2 / 2 1 1
        {"0\nm\n3\n1\n3\n2\n2\n-1\n1\n2\n3\n-2\n1\n0\n", 1}, // first column cleared
    };
    for (const auto& c : casos) {
        const Veredicto v = califica(repite(c.respuestas, delEjemplo()), delEjemplo(), con(Meta::identidad));
        EXPECT_EQ(v.logradas, c.logradas) << c.respuestas;
        EXPECT_EQ(v.metaEn, std::nullopt) << c.respuestas;
    }
}

TEST(Califica, EachGoalJudgesItsOwnForm)
{
    // 1 2 3 / 2 4 7 / 1 2 4: reduced form 1 2 0 / 0 0 1 / 0 0 0.
    const std::optional<Ejercicio> e = ejercicioDe("e.txt", "3 3\n1 2 3\n2 4 7\n1 2 4\n");
    ASSERT_TRUE(e);
    const std::string escalonada = "0\ne\n2\n2\n-2\n1\n2\n3\n-1\n1\n2\n3\n-1\n2\n"; // 1 2 3 / 0 0 1 / 0 0 0
    const std::string nulaEncima = "0\ne\n2\n3\n-1\n1\n2\n2\n-2\n1\n2\n2\n-1\n3\n";  // 1 2 3 / 0 0 0 / 0 0 1
    const std::string mismoPivote = "0\ne\n2\n3\n-1\n1\n2\n2\n-2\n1\n";              // 1 2 3 / 0 0 1 / 0 0 1
    const std::string reducida = escalonada + "2\n1\n-3\n2\n";                        // 1 2 0 / 0 0 1 / 0 0 0
    // A zero row above a nonzero one breaks the echelon form, yet meets triangular, which asks
    // just for zeros below the diagonal. The reduced form may keep the 2 in 1 2 0, since that
    // column holds no pivot.
    const struct {
        Meta meta;
        std::string respuestas;
        const char* falta; // "" when it meets the goal
        int logradas;
    } casos[] = {
        {Meta::escalonada, escalonada, "", 3},
        {Meta::reducida, escalonada, "no es reducida: sobre el pivote de la fila 2 hay una entrada no nula", 2},
        {Meta::reducida, reducida, "", 3},
        {Meta::escalonada, nulaEncima, "no es escalonada: la fila 2 es nula y la 3 no", 2},
        {Meta::escalonada, mismoPivote, "no es escalonada: el pivote de la fila 3 no está a la derecha del de la fila 2", 2},
        {Meta::triangular, nulaEncima, "", 3},
        {Meta::triangular, "0\ne\n0\n", "no es triangular: la entrada (2,1) no es 0", 0},
    };
    for (const auto& c : casos) {
        const Veredicto v = califica(repite(c.respuestas + "0\n", *e), *e, con(c.meta));
        const std::string nombre = std::string(nombreDeMeta(c.meta)) + " " + c.respuestas;
        EXPECT_EQ(v.juicio, *c.falta == '\0' ? Juicio::correcto : Juicio::incorrecto) << nombre << notasEnLinea(v);
        // Only the first note is compared; with no notes the empty text stands for a goal that was
        // met.
        EXPECT_EQ(v.notas.empty() ? "" : v.notas[0], c.falta) << nombre;
        EXPECT_EQ(v.logradas, c.logradas) << nombre;
    }
}

TEST(Califica, TriangularLeavesPivotsAsTheyAre)
{
    // 1 0 0 / 0 3 2 / 0 0 1/3: zeros below the diagonal, pivots not 1.
    const std::string respuestas = "0\nm\n3\n1\n3\n2\n2\n-1\n1\n2\n3\n-2\n1\n2\n3\n-1/3\n2\n0\n";
    // One replay serves three goals, as the goal enters with califica. The last step, F₃ − 1/3·F₂,
    // turns 0 1 1 into 0 0 1/3, because 1 − 2/3 = 1/3.
    const Repeticion r = repite(respuestas, delEjemplo());
    EXPECT_EQ(califica(r, delEjemplo(), con(Meta::triangular)).juicio, Juicio::correcto);
    EXPECT_EQ(califica(r, delEjemplo(), con(Meta::escalonada)).juicio, Juicio::correcto);
    const Veredicto reducida = califica(r, delEjemplo(), con(Meta::reducida));
    EXPECT_EQ(reducida.juicio, Juicio::incorrecto);
    ASSERT_FALSE(reducida.notas.empty());
    EXPECT_EQ(reducida.notas[0], "un pivote no es 1: el de la fila 2");
}

// What the judged matrix is when a step changes it back or leaves it as it
// was: an undo takes the goal away again; a code 200 that finds the matrix
// singular did no work, so it is no shortcut.
TEST(Califica, TheJudgedMatrixFollowsUndosAndStepsThatChangeNothing)
{
    // The rows are dependent: after F₂ − 4·F₁ = 0 -3 -6 and F₃ − 7·F₁ = 0 -6 -12, F₃ − 2·F₂ is
    // zero. Those three steps reach the triangular form in the last case below, where code 200
    // then counts as a check.
    const std::optional<Ejercicio> singular = ejercicioDe("s.txt", "3 3\n1 2 3\n4 5 6\n7 8 9\n");
    ASSERT_TRUE(singular);
    Opciones atajos = con(Meta::triangular);
    atajos.permiteAtajos = true;
    const struct {
        const char* nombre;
        std::string respuestas;
        const Ejercicio& ejercicio;
        Opciones opciones;
        Juicio juicio;
        std::vector<std::string> notas;
    } casos[] = {
        {"the goal met, then undone", solucionSinCero() + "-1\n0\n", delEjemplo(), con(Meta::identidad), Juicio::incorrecto,
         {"alcanzado en el paso 7 y perdido en el paso 8"}},
        {"undone, then done again", solucionSinCero() + "-1\n2\n2\n-1\n3\n0\n",
         delEjemplo(), con(Meta::identidad), Juicio::correcto, {}},
        {"code 200 on a singular matrix", "0\ns.txt\n200\n", *singular, con(Meta::triangular), Juicio::incorrecto,
         {"no es triangular: la entrada (2,1) no es 0"}},
        {"code 200 on a singular matrix, shortcuts allowed", "0\ns.txt\n200\n", *singular, atajos, Juicio::incorrecto,
         {"no es triangular: la entrada (2,1) no es 0"}},
        {"code 200 once the goal was met", "0\ns.txt\n2\n2\n-4\n1\n2\n3\n-7\n1\n2\n3\n-2\n2\n200\n", *singular,
         con(Meta::triangular), Juicio::correcto, {"comprobó con 200"}},
    };
    for (const auto& c : casos) {
        const Veredicto v = califica(repite(c.respuestas, c.ejercicio), c.ejercicio, c.opciones);
        EXPECT_EQ(v.juicio, c.juicio) << c.nombre << ": " << notasEnLinea(v);
        // The whole list is compared, so an extra note fails: code 200 on the untouched singular
        // matrix must give no note of a shortcut, allowed or not.
        EXPECT_EQ(v.notas, c.notas) << c.nombre;
    }
}

// The reduced form is unique: a matrix in reduced form that is not the
// exercise's is not the goal, whatever its form.
TEST(Califica, AReducedFormThatIsNotTheExercisesIsNotTheGoal)
{
    // Rows, columns, then the entries by rows as numerator and denominator. otra is 1 0 2 / 0 1 3
    // and suya 1 0 -1 / 0 1 2: both are in reduced form and differ in the last column alone.
    const Matriz otra{2, 3, {{1, 1}, {0, 1}, {2, 1}, {0, 1}, {1, 1}, {3, 1}}};
    const Matriz suya{2, 3, {{1, 1}, {0, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 1}}};
    EXPECT_EQ(faltaParaMeta(Meta::reducida, otra, &suya), "no es la forma reducida de la matriz del ejercicio");
    EXPECT_EQ(faltaParaMeta(Meta::reducida, suya, &suya), "");
    EXPECT_EQ(faltaParaMeta(Meta::escalonada, otra, &suya), "");

    // An exercise whose reduced form is told otherwise (as the page hands it
    // over): the session's own reduced form does not meet it.
    std::optional<Ejercicio> e = ejercicioDe("e.txt", "2 3\n1 2 3\n4 5 6\n");
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->reducida);
    EXPECT_EQ(*e->reducida, suya);
    // From 1 2 3 / 4 5 6: F₂ − 4·F₁ = 0 -3 -6, times -1/3 it is 0 1 2, and F₁ − 2·F₂ = 1 0 -1,
    // which is suya.
    const std::string aLaReducida = "0\ne\n2\n2\n-4\n1\n1\n2\n-1/3\n2\n1\n-2\n2\n0\n";
    EXPECT_EQ(califica(repite(aLaReducida, *e), *e, con(Meta::reducida)).juicio, Juicio::correcto);
    // The same answers are now judged against otra: the verdict follows the stored form, not one
    // computed again from the data.
    e->reducida = otra;
    const Veredicto v = califica(repite(aLaReducida, *e), *e, con(Meta::reducida));
    EXPECT_EQ(v.juicio, Juicio::incorrecto);
    EXPECT_EQ(v.notas, std::vector<std::string>{"no es la forma reducida de la matriz del ejercicio"});
}

TEST(Ejercicio, AGoalTheMatrixCannotReachIsRefused)
{
    // The second matrix is singular, as its second row is twice the first. Being singular or not
    // square rules out the identity, but not an echelon form. The 65536 matrix has determinant
    // 65536² − 1 = 4294967295, and working out its reduced form overflows, so that goal is refused
    // while the echelon one is not.
    const struct {
        const char* datos;
        Meta meta;
        const char* porQue; // "" when it can
    } casos[] = {
        {"3 3\n2 1 1\n1 3 2\n1 0 0\n", Meta::identidad, ""},
        {"3 3\n1 2 3\n2 4 6\n1 1 1\n", Meta::identidad, "la matriz del ejercicio es singular: no puede llegar a la identidad"},
        {"2 3\n1 2 3\n4 5 6\n", Meta::identidad, "la matriz del ejercicio no es cuadrada: no puede llegar a la identidad"},
        {"2 3\n1 2 3\n4 5 6\n", Meta::reducida, ""},
        {"3 3\n1 2 3\n2 4 6\n1 1 1\n", Meta::escalonada, ""},
        {"2 2\n65536 1\n1 65536\n", Meta::escalonada, ""},
        {"2 2\n65536 1\n1 65536\n", Meta::reducida, "la forma escalonada reducida de la matriz del ejercicio se desborda"},
    };
    for (const auto& c : casos) {
        const std::optional<Ejercicio> e = ejercicioDe("e.txt", c.datos);
        ASSERT_TRUE(e) << c.datos;
        EXPECT_EQ(metaInalcanzable(*e, c.meta), c.porQue) << c.datos;
    }
}

TEST(Ejercicio, WhatIsNotAMatrixGivesNoExercise)
{
    // In turn: no text, a missing entry, no rows, an entry that is not a number, and a BOM, which
    // the data may not carry although corrige takes it off the answers. The literal is split after
    // the BOM because \xBF followed directly by 2 would be read as one longer hexadecimal escape.
    for (const char* datos : {"", "2 2\n1 2\n3\n", "0 3\n", "2 2\n1 x\n3 4\n", "\xEF\xBB\xBF" "2 2\n1 2\n3 4\n"})
        EXPECT_FALSE(ejercicioDe("e.txt", datos)) << datos;
}

TEST(Corrige, EncodingsThatEditorsSaveAreGradedAsTheirText)
{
    const std::string texto = solucionSinCero() + "0\r\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (char c : texto) {
        // Each character gains a zero byte, after it in little endian and before it in big endian.
        // This is UTF-16 as long as the text is ASCII, which the example's answers have to be.
        le += std::string{c, '\0'};
        be += std::string{'\0', c};
    }
    const struct {
        std::string bytes;
        const char* nota;
    } casos[] = {
        {"\xEF\xBB\xBF" + texto, "marca BOM de UTF-8 quitada"},
        {le, "convertido de UTF-16 LE"},
        {be, "convertido de UTF-16 BE"},
    };
    for (const auto& c : casos) {
        const Veredicto v = corrige(c.bytes, delEjemplo(), con(Meta::identidad));
        EXPECT_EQ(v.juicio, Juicio::correcto) << c.nota << ": " << notasEnLinea(v);
        EXPECT_EQ(v.pasos, 7) << c.nota;
        EXPECT_EQ(v.notas, std::vector<std::string>{c.nota});
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OPFILAS_CON_ASAN
#endif
#endif
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(OPFILAS_CON_ASAN)
// A file whose grading cannot be held within the memory the process may
// have is an error of its own; the storage it took is given back and the
// next file is graded as ever. Run in a child whose address space is
// limited to what it uses now and a little more.
TEST(Corrige, AFileBeyondTheMemoryLeftIsAnErrorAndTheNextIsGraded)
{
    std::string intercambios = "0\nmatriz.txt\n";
    // Swapping rows 1 and 2 over and over, 6 bytes a time, brings the file close to the size limit
    // while staying below it, so that its size is not what refuses it and memory runs out first.
    while (intercambios.size() + 8 < TAMANO_MAXIMO_RESPUESTAS)
        intercambios += "3\n1\n2\n";
    const std::string bien = solucionSinCero() + "0\n";
    // Parses the exercise before the fork; otherwise the child would read it for the first time
    // under the limit.
    delEjemplo();
    const pid_t hijo = fork();
    ASSERT_NE(hijo, -1);
    if (hijo == 0) {
        long paginas = 0;
        std::ifstream("/proc/self/statm") >> paginas;
        // The first number of statm is the whole virtual size in pages, the quantity that
        // RLIMIT_AS bounds; the child gets 3 MiB above it.
        const rlim_t ahora = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limite{ahora + 3 * 1024 * 1024, ahora + 3 * 1024 * 1024};
        if (paginas == 0 || setrlimit(RLIMIT_AS, &limite) != 0)
            _exit(3);
        const Veredicto grande = corrige(intercambios, delEjemplo(), con(Meta::identidad));
        const bool sinMemoria = grande.juicio == Juicio::error && grande.notas == std::vector<std::string>{"sin memoria para esta sesión"};
        const bool siguiente = corrige(bien, delEjemplo(), con(Meta::identidad)).juicio == Juicio::correcto;
        // _exit leaves at once, without running the exit handlers or flushing the buffers copied
        // from the parent. The large file's outcome decides first: 1 if it did not end in the
        // memory error, 2 if only the next file failed, 0 if both went well.
        _exit(sinMemoria ? (siguiente ? 0 : 2) : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    // A child killed by a signal has no exit code; an uncaught exception that aborts it fails
    // here.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: the large file was graded or failed otherwise; 2: the next one was not; 3: no limit";
}
#endif

// A class of one (a single exercise's folder): the name typed must be its
// data file's, as for a class, and a typed matrix is told where it differs.
TEST(CorrigeEnClase, AClassOfOne)
{
    const std::vector<Ejercicio> clase{delEjemplo()};
    const struct {
        std::string respuestas;
        // Read from ejercicio, which is null when the answers were not graded on an exercise. The
        // typed matrix with 5 at (2,1) matches none, yet with a single exercise the note can still
        // say where it differs.
        bool graduada; // graded on the exercise
        Juicio juicio;
        const char* nota;
    } casos[] = {
        {solucionSinCero() + "0\n", true, Juicio::correcto, ""},
        {"0\nmi-matriz.txt\n" + pasosDeLaSolucion() + "0\n", false, Juicio::incorrecto,
         "ejercicio ajeno: «mi-matriz.txt» no es el archivo de datos de ningún ejercicio de la clase"},
        {tecleada("2\n1\n1\n5\n3\n2\n1\n0\n0\n") + pasosDeLaSolucion() + "0\n", false, Juicio::incorrecto,
         "otra matriz: la entrada (2,1) es 5, no 1"},
        {"\xEF\xBB\xBF" + solucionSinCero() + "0\n", true, Juicio::correcto, "marca BOM de UTF-8 quitada"},
        // Windows and the page open the name in any case of its letters.
        {"0\nC:\\tareas\\MATRIZ.TXT\n" + pasosDeLaSolucion() + "0\n", true, Juicio::correcto,
         "nombre del archivo de datos con otras mayúsculas: «MATRIZ.TXT» por «matriz.txt»"},
        {"0\nMatriz.txt\n" + pasosDeLaSolucion() + "0\n", true, Juicio::correcto,
         "nombre del archivo de datos con otras mayúsculas: «Matriz.txt» por «matriz.txt»"},
        {"0\nmatriz.txt.txt\n" + pasosDeLaSolucion() + "0\n", false, Juicio::incorrecto,
         "ejercicio ajeno: «matriz.txt.txt» no es el archivo de datos de ningún ejercicio de la clase"},
    };
    for (const auto& c : casos) {
        const EnClase hecho = corrigeEnClase(c.respuestas, clase, con(Meta::identidad));
        EXPECT_EQ(hecho.ejercicio != nullptr, c.graduada) << c.respuestas;
        EXPECT_EQ(hecho.veredicto.juicio, c.juicio) << c.respuestas << notasEnLinea(hecho.veredicto);
        // Unlike the first table of this file, a row without a note does not demand an empty list.
        if (*c.nota != '\0') {
            EXPECT_NE(std::find(hecho.veredicto.notas.begin(), hecho.veredicto.notas.end(), c.nota), hecho.veredicto.notas.end())
                << notasEnLinea(hecho.veredicto);
        }
    }
    // With no exercise in the class there is nothing to grade against: an error, not an incorrect
    // answer.
    EXPECT_EQ(corrigeEnClase(solucionSinCero(), {}, con(Meta::identidad)).veredicto.juicio, Juicio::error);
}

TEST(Corrector, ADataFileTypedByAnotherNameGetsANote)
{
    const Ejercicio e{"matriz.txt", "", {}, std::nullopt};
    // The folder is dropped, with either slash as separator, and a missing extension is accepted.
    // Another extension counts as another file, whereas a difference in case alone gets the milder
    // note.
    const struct {
        const char* tecleado;
        const char* nota;
    } casos[] = {
        {"matriz.txt", ""},
        {"matriz", ""},
        {"carpeta/matriz.txt", ""},
        {"matriz.csv", "tecleó el archivo de datos «matriz.csv», no «matriz.txt»: ¿es de otro ejercicio?"},
        {"C:\\clase\\matriz.txt", ""},
        {"MATRIZ.TXT", "nombre del archivo de datos con otras mayúsculas: «MATRIZ.TXT» por «matriz.txt»"},
        {"ej-02-k6s.txt", "tecleó el archivo de datos «ej-02-k6s.txt», no «matriz.txt»: ¿es de otro ejercicio?"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(notaDelNombre(c.tecleado, e), c.nota) << c.tecleado;
}
