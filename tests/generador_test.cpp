// The exercise generator over many seeds and shapes: each reference
// solution replayed by the program's own parser and row operations, step by
// step, within the bounds to the goal; the matrices as asked; the choices
// of a seed kept.
#include "ayuda.h"
#include "dialogue/operaciones.h"
#include "generator/azar.h"
#include "services/escritura.h"
#include "generator/programa.h"
#include "generator/textos.h"
#include "input/texto.h"
#include "matrix/gauss.h"
#include "metas/clave.h"
#include "metas/formas.h"
#include "metas/pista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <variant>

using namespace generador;

namespace {

// What this version gives for seed 2026 (see ThisVersionKeepsItsChoices).
const char GUARDADO_ARCHIVO_1[] = "ej-01-kjk.txt";
// The matrices are kept in the one-line form of enUnaLinea, rows parted by semicolons, so a
// changed draw shows up as a plain string difference.
const char GUARDADA_MATRIZ_1[] = "-2 -1 -3; 3 1 5; 2 1 4";
const char GUARDADA_MATRIZ_2[] = "2 -9 -5; -1 3 3; 1 -6 -4";
const char GUARDADO_SISTEMA[] = "1 1 3 3; 0 0 1 2; 2 3 6 6";

// Built at the first call and shared, read-only, by the tests that run after it in the same
// process.
const ProgramaEnMemoria& programa()
{
    static const ProgramaEnMemoria p;
    return p;
}

// Callers pass options alone: the folder is appended here as the positional argument, and 1 is the
// seed used when --semilla is absent. A refused request is recorded as a failure and yields a
// default Pedido, so the caller goes on running after it.
Pedido pedidoDe(std::vector<std::string> opciones)
{
    opciones.push_back("carpeta");
    const Lectura l = leePedido(opciones, 1);
    if (const auto* e = std::get_if<Error>(&l))
        ADD_FAILURE() << e->mensaje;
    return std::holds_alternative<Pedido>(l) ? std::get<Pedido>(l) : Pedido{};
}

// Narrows each numerator and denominator to int for the program's rac, so the table's values must
// fit in an int. Rows keep their order and length.
Filas filasDeTabla(const Tabla& t)
{
    Filas f;
    for (const auto& fila : t) {
        f.emplace_back();
        for (const Fraccion& x : fila)
            f.back().push_back({static_cast<int>(x.num), static_cast<int>(x.den)});
    }
    return f;
}

// The way back from filasDeTabla. Each entry passes through revRac on a copy, so f is untouched.
// Tables are later compared by numerator and denominator, not by value, so both sides must be in
// the same form for equal fractions to count as equal.
Tabla tablaDeFilas(const Filas& f)
{
    Tabla t;
    for (const auto& fila : f) {
        t.emplace_back();
        for (rac x : fila) {
            revRac(x);
            t.back().push_back({x.num, x.den});
        }
    }
    return t;
}

// The bounds are inclusive: with numerador 99, −99 passes and −100 does not. The numerator is
// widened before abs because the lowest int has no positive counterpart in an int. The denominator
// is compared without abs, which counts on revRac leaving it positive.
bool dentro(rac x, const Cotas& cotas)
{
    revRac(x);
    return std::abs(static_cast<std::int64_t>(x.num)) <= cotas.numerador && x.den <= cotas.denominador;
}

// One entry outside is enough to reject the whole matrix; a matrix with no rows counts as inside.
bool dentro(const Filas& f, const Cotas& cotas)
{
    return std::all_of(f.begin(), f.end(), [&](const auto& fila) {
        return std::all_of(fila.begin(), fila.end(), [&](rac x) { return dentro(x, cotas); });
    });
}

// The typed answers, replayed on the matrix by the program's parser and row
// operations; false at the first constant typed or matrix outside the bounds.
bool repiteConElMotor(const Ejercicio& e, const Cotas& cotas, Filas& final)
{
    std::istringstream respuestas(e.respuestas);
    std::string linea;
    std::getline(respuestas, linea);
    EXPECT_EQ(linea, "0");
    std::getline(respuestas, linea);
    EXPECT_EQ(linea, e.archivo);
    const int m = filasDe(e.matriz), n = columnasDe(e.matriz);
    bool bien = true;
    // The lambda returns nothing, as the ASSERT macros inside it require. A failed ASSERT leaves
    // the lambda but not repiteConElMotor, so final then keeps what the caller passed in, and the
    // state is still checked afterwards.
    const Resultado r = resultadoDe([&] {
        Matr A = matrizDe(filasDeTabla(e.matriz), n);
        // Reads into the shared linea, so that the checks below can print the very text they were
        // given. Each call consumes a line, hence the order of the calls must follow the order in
        // which the answers are typed.
        const auto siguiente = [&] {
            std::getline(respuestas, linea);
            return linea;
        };
        // Rows are typed from 1 to m while A is indexed from 0: a typed 3 becomes 2.
        const auto fila = [&] {
            int ok;
            const int i = cad_ent(siguiente().c_str(), ok);
            EXPECT_TRUE(ok == 1 && 1 <= i && i <= m) << linea;
            return i - 1;
        };
        // Zero is refused because multiplying a row by 0 loses it and cannot be undone. A constant
        // outside the bounds turns bien false for good, even if the matrix it produces would be
        // inside them.
        const auto constante = [&] {
            int ok;
            const rac c = cad_rac(siguiente().c_str(), ok);
            EXPECT_TRUE(ok == 1 && c.num != 0) << linea;
            bien = bien && dentro(c, cotas);
            return c;
        };
        // The next code is read before the condition is tested again, so the loop ends at code 0
        // or right after the first step that breaks a bound.
        for (std::string codigo = siguiente(); codigo != "0" && bien; codigo = siguiente()) {
            ASSERT_TRUE(codigo == "1" || codigo == "2" || codigo == "3") << codigo;
            const int i = fila();
            if (codigo == "1") {
                alfaX(constante(), A[i], n);
            } else if (codigo == "2") {
                // The constant and the second row are read in separate statements because the
                // evaluation order of function arguments is unspecified; inside a single call the
                // two lines could be consumed the wrong way round.
                const rac c = constante();
                const int j = fila();
                // A row combined with itself would be a scaling in disguise, and with the constant
                // −1 it would wipe the row out.
                ASSERT_NE(i, j);
                XMasAlfaY(A[i], c, A[j], n);
            } else {
                const int j = fila();
                ASSERT_NE(i, j);
                interXY(A[i], A[j], n);
            }
            // The whole matrix is checked after each step, not just the row that changed, since
            // bounds hold for all the matrices along the way and not just for the last.
            bien = bien && dentro(filasDe(A, m, n), cotas);
        }
        EXPECT_FALSE(std::getline(respuestas, linea)) << "answers after code 0";
        final = filasDe(A, m, n);
    });
    EXPECT_EQ(r.estado, 0) << r.salida;
    return bien;
}

// The rank by the program's own reduction.
int rangoPorElPrograma(const Tabla& t, int columnas)
{
    // The whole matrix is reduced once, and then the rows with a nonzero entry among the first
    // columnas are counted. A reduced row 0 0 0 1 counts for 4 columns but not for 3, which is how
    // a system's coefficient rank and full rank come out of the same reduction.
    int rango = 0;
    resultadoDe([&] {
        Matr A = matrizDe(filasDeTabla(t), columnasDe(t));
        erf(A, filasDe(t), columnasDe(t));
        for (const auto& fila : filasDe(A, filasDe(t), columnasDe(t)))
            rango += std::any_of(fila.begin(), fila.begin() + columnas, [](const rac& x) { return x.num != 0; });
    });
    return rango;
}

// A times the first columnas of x, by the program's arithmetic.
Tabla producto(const Tabla& a, int columnas, const Tabla& x)
{
    // The result has a row per row of a and a column per column of x. x must have at least one
    // row, as its width is taken from the first.
    Tabla p(a.size(), std::vector<Fraccion>(x[0].size()));
    resultadoDe([&] {
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < x[0].size(); ++j) {
                rac s{0, 1};
                for (std::size_t k = 0; k < static_cast<std::size_t>(columnas); ++k)
                    s = sumaRac(s, prodRac({static_cast<int>(a[i][k].num), static_cast<int>(a[i][k].den)},
                                           {static_cast<int>(x[k][j].num), static_cast<int>(x[k][j].den)}));
                // The sum is put through revRac before it is stored, because the callers compare
                // the product with == against tables of integers and fractions.
                revRac(s);
                p[i][j] = {s.num, s.den};
            }
    });
    return p;
}

// Takes the columns from desde up to but not including hasta: for an inverse of order 4, columns 4
// to 8 are the right half, indices 4, 5, 6 and 7.
Tabla columnas(const Tabla& t, int desde, int hasta)
{
    Tabla c;
    for (const auto& fila : t)
        c.emplace_back(fila.begin() + desde, fila.begin() + hasta);
    return c;
}

// Entries off the diagonal stay as default Fraccion values, so the comparison with producto counts
// on those being equal to the zero it stores.
Tabla identidad(int n)
{
    Tabla t(static_cast<std::size_t>(n), std::vector<Fraccion>(static_cast<std::size_t>(n)));
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i][i] = entera(1);
    return t;
}

// The reduced form by the program's own reduction, for the grader's goal.
Matriz reducidaPorElPrograma(const Tabla& t)
{
    // r is declared outside so that the copy outlives the lambda in which A is made and reduced.
    Matriz r;
    resultadoDe([&] {
        Matr A = matrizDe(filasDeTabla(t), columnasDe(t));
        erf(A, filasDe(t), columnasDe(t));
        r = copiaDe(A, filasDe(t), columnasDe(t));
    });
    return r;
}

// What keeps t from the goal, as the grader tells a student.
std::string faltaPara(Meta meta, const Tabla& t, const Matriz& reducida)
{
    // An empty answer means that t has reached the goal. The reduced form is passed by address and
    // needs to live just for this call.
    return faltaParaMeta(meta, matrizDeTabla(t), &reducida);
}

// Looks at numerators alone, so a zero counts whatever its denominator. An empty vector counts as
// null too.
bool esNula(const std::vector<Fraccion>& v)
{
    return std::all_of(v.begin(), v.end(), [](const Fraccion& x) { return x.num == 0; });
}

bool conFilaNula(const Tabla& t)
{
    return std::any_of(t.begin(), t.end(), esNula);
}

// Transposes the table and reuses the row test. The width comes from columnasDe, so the rows must
// all have that length.
bool conColumnaNula(const Tabla& t)
{
    Tabla traspuesta(static_cast<std::size_t>(columnasDe(t)), std::vector<Fraccion>(t.size()));
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t[i].size(); ++j)
            traspuesta[j][i] = t[i][j];
    return conFilaNula(traspuesta);
}

// Works on its own copy, so sorting doesn't disturb the caller's row order. The ordering goes by
// numerator and then denominator, which puts 1/2 before 2/9; it needn't be numeric, since its one
// purpose is to bring equal rows together for adjacent_find.
bool conFilasRepetidas(Tabla t)
{
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const Fraccion& x, const Fraccion& y) {
            return x.num != y.num ? x.num < y.num : x.den < y.den;
        });
    });
    return std::adjacent_find(t.begin(), t.end()) != t.end();
}

// What the type promises: the ranks, and the solution or the inverse the
// final matrix shows.
void compruebaElTipo(const Pedido& p, const Ejercicio& e, const Tabla& final)
{
    // In a system, n counts the column of constants as well, so there are n − 1 unknowns. For an
    // inverse, n is the order of the matrix, and the written one is 2n wide.
    const int n = p.columnas;
    switch (p.tipo) {
    case Tipo::matriz:
        EXPECT_EQ(rangoPorElPrograma(e.matriz, n), p.rango);
        break;
    case Tipo::inversa:
        // The left half of the given matrix times the right half of the final one must be the
        // identity. With n = 1 and a left part of 2, the right part has to end as 1/2. This checks
        // the inverse by multiplication, independently of the row operations that produced it.
        EXPECT_EQ(producto(columnas(e.matriz, 0, n), n, columnas(final, n, 2 * n)), identidad(n));
        break;
    case Tipo::sistemaIncompatible:
        // p.rango is the rank of the coefficients. The constants must raise it by one, which is
        // exactly what leaves a row saying 0 = 1 and the system without a solution.
        EXPECT_EQ(rangoPorElPrograma(e.matriz, n - 1), p.rango);
        EXPECT_EQ(rangoPorElPrograma(e.matriz, n), p.rango + 1);
        break;
    case Tipo::sistemaDeterminado:
    case Tipo::sistemaIndeterminado: {
        // Equal ranks with and without the constants mean there is a solution. The two types
        // differ in p.rango: with 3 unknowns a determined system has rank 3, while an undetermined
        // one has less and leaves at least one unknown free.
        EXPECT_EQ(rangoPorElPrograma(e.matriz, n - 1), p.rango);
        EXPECT_EQ(rangoPorElPrograma(e.matriz, n), p.rango);
        // The free unknowns at 0: the pivots' values are the last column.
        Tabla x(static_cast<std::size_t>(n - 1), std::vector<Fraccion>(1));
        // Row i of the reduced form has its pivot in column pivotes[i], so that unknown takes the
        // row's last entry. Rows 1 0 1 5 and 0 1 2 3 give x = (5, 3, 0). With equal ranks no pivot
        // falls in the column of constants, so the indices stay within x.
        const std::vector<int> pivotes = columnasPivote(e.reducida);
        for (std::size_t i = 0; i < pivotes.size(); ++i)
            x[static_cast<std::size_t>(pivotes[i])][0] = e.reducida[i].back();
        EXPECT_EQ(producto(e.matriz, n - 1, x), columnas(e.matriz, n - 1, n));
        break;
    }
    }
}

// Checks the given matrix first and then the solution, because the replay and the type check index
// by the sizes asserted here. A failed ASSERT returns from this function alone; the calling test
// notices it through HasFailure.
void compruebaEjercicio(const Pedido& p, const Ejercicio& e)
{
    SCOPED_TRACE("exercise " + std::to_string(e.variante) + ": " + enUnaLinea(e.matriz));
    ASSERT_EQ(filasDe(e.matriz), p.filas);
    ASSERT_EQ(columnasDe(e.matriz), columnasEscritas(p));
    for (const auto& fila : e.matriz)
        for (const Fraccion& x : fila)
            EXPECT_TRUE(x.den == 1 && std::abs(x.num) <= p.maxElemento) << texto(x);
    EXPECT_FALSE(conFilaNula(e.matriz));
    EXPECT_FALSE(conColumnaNula(e.matriz));
    // The rank of the matrix as written, constants included. Repeated rows are accepted just when
    // this rank is below the number of rows: an incompatible system of 3 rows and rank 1 has
    // written rank 2, so two rows may coincide.
    const int rangoEscrito = p.tipo == Tipo::sistemaIncompatible ? p.rango + 1 : p.rango;
    EXPECT_TRUE(!conFilasRepetidas(e.matriz) || rangoEscrito < p.filas);
    // The goal is judged against the program's own reduction and not against e.reducida, so a
    // wrong reduced form in the exercise cannot vouch for itself.
    const Matriz reducida = reducidaPorElPrograma(e.matriz);
    EXPECT_NE(faltaPara(p.objetivo, e.matriz, reducida), "") << "the matrix is already at the goal";

    Filas final;
    EXPECT_TRUE(repiteConElMotor(e, p.cotas, final)) << "a matrix along the solution leaves the bounds";
    const Tabla alFinal = tablaDeFilas(final);
    EXPECT_EQ(faltaPara(p.objetivo, alFinal, reducida), "");
    // An exact match, entry by entry: both sides must hold the fractions in the same form, which
    // is why the replayed matrix went through tablaDeFilas.
    EXPECT_EQ(alFinal, e.solucion.final);
    compruebaElTipo(p, e, alFinal);
}

// Only the task and the data file for the student.
void compruebaAlumno(const Pedido& p, const std::vector<Ejercicio>& ejercicios)
{
    const std::vector<Archivo> archivos = archivosDe(p, ejercicios, programa());
    for (const Ejercicio& e : ejercicios) {
        // The exercise's number is written with p.cantidad in view, so the folder must be built
        // from the same request that archivosDe received.
        const std::string raiz = "ejercicio-" + numeroDeVariante(e.variante, p.cantidad) + "/alumno/";
        std::vector<std::string> delAlumno;
        for (const Archivo& a : archivos)
            if (a.ruta.starts_with(raiz)) {
                delAlumno.push_back(a.ruta.substr(raiz.size()));
                EXPECT_EQ(a.bytes.find(programa().matrizImpresa(e.solucion.final)), std::string::npos) << a.ruta;
                EXPECT_EQ(a.bytes.find(e.respuestas.substr(2 + e.archivo.size() + 1)), std::string::npos) << a.ruta;
            }
        // Sorted so that the check doesn't depend on the order in which archivosDe lists the
        // files. The expected pair is in sorted order already, as names beginning with ej come
        // before enunciado.txt.
        std::sort(delAlumno.begin(), delAlumno.end());
        EXPECT_EQ(delAlumno, (std::vector<std::string>{e.archivo, "enunciado.txt"}));
    }
}

// A shape to try. The options leave out the folder, the seed and the quantity, which are added
// when the case runs; cantidad is also the exact number of exercises the generation must return.
struct Caso {
    const char* nombre;
    std::vector<std::string> opciones;
    int cantidad;
};

// Cases without --rango take the largest rank their type allows, and those without --objetivo aim
// at the reduced form. The sizes reach both ends of what a request accepts, 1 and 20.
const Caso CASOS[] = {
    {"1 x 1", {"--filas", "1", "--columnas", "1"}, 3},
    {"one row", {"--filas", "1", "--columnas", "5"}, 3},
    {"tall", {"--filas", "7", "--columnas", "3"}, 4},
    {"wide", {"--filas", "3", "--columnas", "8"}, 4},
    {"20 x 20", {"--filas", "20", "--columnas", "20"}, 2},
    {"rank 2 of 5", {"--filas", "5", "--columnas", "5", "--rango", "2"}, 4},
    {"rank 1, tall", {"--filas", "6", "--columnas", "4", "--rango", "1"}, 3},
    {"rank 1, 20 x 20", {"--filas", "20", "--columnas", "20", "--rango", "1"}, 1},
    {"echelon", {"--filas", "4", "--columnas", "5", "--objetivo", "escalonada"}, 4},
    {"echelon, one column", {"--filas", "5", "--columnas", "1", "--objetivo", "escalonada"}, 3},
    {"echelon, 20 x 20", {"--filas", "20", "--columnas", "20", "--objetivo", "escalonada"}, 1},
    {"triangular", {"--filas", "4", "--columnas", "4", "--objetivo", "triangular", "--rango", "3"}, 4},
    {"identity", {"--filas", "4", "--columnas", "4", "--objetivo", "identidad"}, 4},
    {"determined system", {"--filas", "4", "--columnas", "4", "--tipo", "sistema-determinado"}, 4},
    {"determined, echelon", {"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado", "--objetivo", "escalonada"}, 3},
    {"one unknown", {"--filas", "2", "--columnas", "2", "--tipo", "sistema-determinado"}, 3},
    {"undetermined system", {"--filas", "3", "--columnas", "5", "--tipo", "sistema-indeterminado"}, 4},
    {"undetermined, triangular", {"--filas", "4", "--columnas", "4", "--tipo", "sistema-indeterminado", "--objetivo", "triangular"}, 3},
    {"incompatible system", {"--filas", "4", "--columnas", "4", "--tipo", "sistema-incompatible"}, 4},
    {"incompatible, rank 1", {"--filas", "3", "--columnas", "5", "--tipo", "sistema-incompatible", "--rango", "1"}, 3},
    {"inverse", {"--filas", "4", "--columnas", "4", "--tipo", "inversa"}, 4},
    {"inverse, 1 x 1", {"--filas", "1", "--columnas", "1", "--tipo", "inversa"}, 2},
    {"inverse, 20 x 20", {"--filas", "20", "--columnas", "20", "--tipo", "inversa"}, 1},
    {"tight bounds", {"--filas", "5", "--columnas", "5", "--max-elemento", "3", "--max-numerador", "9", "--max-denominador", "2"}, 3},
    {"wide bounds", {"--filas", "6", "--columnas", "6", "--max-elemento", "20", "--max-numerador", "999", "--max-denominador", "32"}, 3},
};

class GeneradorAlAzar : public Aleatoria {};

} // namespace

// Every case, a few seeds each: the matrices as asked, the solutions
// replayed by the program within the bounds to the goal, the students' files
// without the solution, and no matrix (nor a system's solution) given twice.
TEST_F(GeneradorAlAzar, EverySolutionReplaysWithinTheBoundsToTheGoal)
{
    for (const Caso& c : CASOS) {
        for (int vez = 0; vez < 3; ++vez) {
            // Two draws make one 64-bit seed, one of them in the upper half. The cast comes before
            // the shift because shifting a 32-bit value by 32 is undefined.
            const std::string deEsta = std::to_string((static_cast<std::uint64_t>(azar()) << 32) | azar());
            std::vector<std::string> opciones = c.opciones;
            opciones.insert(opciones.end(), {"--semilla", deEsta, "--cantidad", std::to_string(c.cantidad)});
            // The seed is recorded together with the case's name, so that a failing draw can be
            // repeated with the same options and --semilla.
            caso(std::string(c.nombre) + ", --semilla " + deEsta);
            SCOPED_TRACE(std::string(c.nombre) + ", --semilla " + deEsta);
            const Pedido p = pedidoDe(opciones);
            const Generacion g = generaEjercicios(p, programa());
            ASSERT_EQ(g.error, "");
            ASSERT_EQ(g.ejercicios.size(), static_cast<std::size_t>(c.cantidad));
            for (const Ejercicio& e : g.ejercicios)
                compruebaEjercicio(p, e);
            compruebaAlumno(p, g.ejercicios);
            // Compares each pair once: 4 exercises make 6 comparisons.
            for (std::size_t a = 0; a < g.ejercicios.size(); ++a)
                for (std::size_t b = a + 1; b < g.ejercicios.size(); ++b) {
                    EXPECT_NE(g.ejercicios[a].matriz, g.ejercicios[b].matriz);
                    // Different matrices can share a reduced form, and for a system that means the
                    // same solution. Comparing the matrices alone would therefore let two students
                    // receive the same answer.
                    if (p.tipo == Tipo::sistemaDeterminado || p.tipo == Tipo::sistemaIndeterminado) {
                        EXPECT_NE(g.ejercicios[a].reducida, g.ejercicios[b].reducida);
                    }
                }
            // The helpers' ASSERTs return just from the helpers, so the failure is picked up here
            // and the test stops at the first bad seed.
            if (HasFailure())
                return;
        }
    }
}

// The same request gives the same files; a class asked for more keeps the
// matrices of its first exercises.
TEST(Generador, TheSameSeedGivesTheSameFiles)
{
    const Pedido p = pedidoDe({"--filas", "4", "--columnas", "5", "--semilla", "77", "--cantidad", "3"});
    // Both sets are generated from scratch from the same Pedido, so any state carried from one
    // generation to the next would show as a difference in paths or bytes.
    const std::vector<Archivo> una = archivosDe(p, generaEjercicios(p, programa()).ejercicios, programa());
    const std::vector<Archivo> otra = archivosDe(p, generaEjercicios(p, programa()).ejercicios, programa());
    ASSERT_EQ(una.size(), otra.size());
    for (std::size_t k = 0; k < una.size(); ++k) {
        EXPECT_EQ(una[k].ruta, otra[k].ruta);
        EXPECT_EQ(una[k].bytes, otra[k].bytes) << una[k].ruta;
    }
    // Differs from p in the quantity alone. Matrices are compared and not files, since the numbers
    // in the folder names depend on the quantity too.
    const Pedido mas = pedidoDe({"--filas", "4", "--columnas", "5", "--semilla", "77", "--cantidad", "6"});
    const Generacion g3 = generaEjercicios(p, programa()), g6 = generaEjercicios(mas, programa());
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(g3.ejercicios[k].matriz, g6.ejercicios[k].matriz);
}

// The generator's choices are kept: these are what version 2 draws. A
// change that alters them must come with a new VERSION_GENERADOR (and
// these values for it).
TEST(Generador, ThisVersionKeepsItsChoices)
{
    // splitmix64 takes its state by reference and advances it, hence the variable in place of a
    // literal 0.
    std::uint64_t estado = 0;
    EXPECT_EQ(splitmix64(estado), 0xe220a8397b1dcdafu); // splitmix64's published first value
    // xoshiro256** from seed 2026, by an independent implementation.
    Azar azar(2026);
    // The three values are successive draws from one generator, so they hold only in this order
    // and with no other draw between them.
    EXPECT_EQ(azar.siguiente(), 0x92e011592e98ae15u);
    EXPECT_EQ(azar.siguiente(), 0x489f37946d6d18d8u);
    EXPECT_EQ(azar.siguiente(), 0xd0009e279d9cdedau);

    // Stops here when the version has changed, before the stored matrices are compared with draws
    // they don't belong to.
    ASSERT_EQ(VERSION_GENERADOR, 2);
    const Pedido p = pedidoDe({"--filas", "3", "--columnas", "3", "--semilla", "2026", "--cantidad", "2"});
    const Generacion g = generaEjercicios(p, programa());
    ASSERT_EQ(g.ejercicios.size(), 2u);
    EXPECT_EQ(g.ejercicios[0].archivo, GUARDADO_ARCHIVO_1);
    EXPECT_EQ(enUnaLinea(g.ejercicios[0].matriz), GUARDADA_MATRIZ_1);
    EXPECT_EQ(enUnaLinea(g.ejercicios[1].matriz), GUARDADA_MATRIZ_2);
    const Pedido s = pedidoDe({"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado", "--semilla", "2026"});
    // No quantity was asked for, yet one exercise is expected; at(0) throws if the generation came
    // back empty, where an index would read past the end.
    EXPECT_EQ(enUnaLinea(generaEjercicios(s, programa()).ejercicios.at(0).matriz), GUARDADO_SISTEMA);
}

// What the student types is bounded as what the student reads: the
// constants of the reference solution too, and the sheet reports them so.
TEST(Generador, TheBoundsHoldForTheConstantsTyped)
{
    // The first request allows no denominator but 1, so a row with pivot 2 can't be scaled by 1/2
    // and the solution has to find integer constants. The second keeps the default bounds, and the
    // third aims at the echelon form with denominators up to 2.
    const std::vector<std::string> pedidos[] = {
        {"--filas", "3", "--columnas", "4", "--max-denominador", "1", "--semilla", "3", "--cantidad", "4"},
        {"--filas", "5", "--columnas", "5", "--semilla", "39"},
        {"--filas", "4", "--columnas", "4", "--objetivo", "escalonada", "--max-denominador", "2", "--semilla", "11",
         "--cantidad", "4"},
    };
    for (const auto& opciones : pedidos) {
        const Pedido p = pedidoDe(opciones);
        const Generacion g = generaEjercicios(p, programa());
        ASSERT_EQ(g.error, "");
        const std::vector<Archivo> archivos = archivosDe(p, g.ejercicios, programa());
        for (const Ejercicio& e : g.ejercicios) {
            // The denominator starts at 1, the value an integer has, and the numerator at 0, so a
            // solution made of swaps alone leaves both as they are.
            std::int64_t mayorNumerador = 0, mayorDenominador = 1;
            for (const Operacion& paso : e.solucion.pasos) {
                // A swap has no constant to type, so its c is not measured.
                if (paso.codigo == CODIGO_INTERCAMBIA)
                    continue;
                SCOPED_TRACE(texto(paso.c));
                EXPECT_LE(std::abs(paso.c.num), p.cotas.numerador);
                EXPECT_LE(paso.c.den, p.cotas.denominador);
                mayorNumerador = std::max(mayorNumerador, std::abs(paso.c.num));
                mayorDenominador = std::max(mayorDenominador, paso.c.den);
            }
            // At least, not equal: the solution's own maxima may come from something larger than
            // the constants measured here.
            EXPECT_GE(e.solucion.mayorNumerador, mayorNumerador);
            EXPECT_GE(e.solucion.mayorDenominador, mayorDenominador);
            // Each exercise has a teacher's sheet with the same path ending, so the right one is
            // told apart by the data file's name in its text.
            const auto ficha = std::find_if(archivos.begin(), archivos.end(), [&](const Archivo& a) {
                return a.ruta.ends_with("docente/ficha.txt") && a.bytes.find(e.archivo) != std::string::npos;
            });
            ASSERT_NE(ficha, archivos.end());
            std::string seguida = ficha->bytes;
            // The sheet's text may be wrapped at any word, so line ends become spaces before the
            // phrase is searched. The space that closes the phrase keeps a denominator 1 from
            // matching 12.
            std::replace(seguida.begin(), seguida.end(), '\n', ' ');
            const std::string dice = " y el mayor denominador " + std::to_string(e.solucion.mayorDenominador) + " ";
            EXPECT_NE(seguida.find(dice), std::string::npos) << ficha->bytes;
        }
    }
}

// Every bounded draw stays in its range and reaches both ends.
TEST_F(GeneradorAlAzar, DrawsStayInTheirRange)
{
    Azar a(azar());
    // One counter for each value from −3 to 3, at index v + 3: −3 goes to 0 and 3 to 6. With 7000
    // draws each is expected about 1000 times, so an even generator leaving one at zero is out of
    // the question in practice.
    std::vector<int> vistos(7, 0);
    for (int k = 0; k < 7000; ++k) {
        const int v = a.entre(-3, 3);
        ASSERT_TRUE(-3 <= v && v <= 3) << v;
        ++vistos[static_cast<std::size_t>(v + 3)];
    }
    for (const int veces : vistos)
        EXPECT_GT(veces, 0);
    // The two extremes of the bound: with 1 the sole possible result is 0, and with the largest
    // 64-bit value everything but that value itself may come out.
    EXPECT_EQ(a.menorQue(1), 0u);
    for (int k = 0; k < 1000; ++k)
        ASSERT_LT(a.menorQue(0xffffffffffffffffu), 0xffffffffffffffffu);
}

// Wrong requests: one line that says what is wrong, and no request.
TEST(Generador, BadOptionsAreRefusedWithOneLine)
{
    const struct {
        // Complete argument lists, folder included, unlike the options given to pedidoDe, because
        // a missing, empty or extra folder is among the mistakes tried. The seed
        // 18446744073709551616 is 2 to the 64th, one more than 64 bits hold.
        std::vector<std::string> opciones;
        // A fragment that must appear somewhere in the message, so the wording around it can
        // change without touching the case.
        const char* dice;
    } casos[] = {
        {{"--columnas", "3", "c"}, "falta --filas"},
        {{"--filas", "3", "c"}, "falta --columnas"},
        {{"--filas", "3", "--columnas", "3"}, "falta la carpeta"},
        {{"--filas", "3", "--columnas", "3", "c", "d"}, "sobra «d»"},
        {{"--filas", "0", "--columnas", "3", "c"}, "--filas debe ser un entero de 1 a 20"},
        {{"--filas", "3", "--columnas", "21", "c"}, "--columnas debe ser un entero de 1 a 20"},
        {{"--filas", "3x", "--columnas", "3", "c"}, "no «3x»"},
        {{"--filas", "3", "--columnas", "3", "--rango", "4", "c"}, "el rango de una matriz de 3 x 3 va de 1 a 3, no 4"},
        {{"--filas", "3", "--columnas", "3", "--rango", "0", "c"}, "va de 1 a 3, no 0"},
        {{"--filas", "3", "--columnas", "3", "--objetivo", "diagonal", "c"}, "--objetivo debe ser reducida, escalonada, triangular o identidad, no «diagonal»"},
        {{"--filas", "3", "--columnas", "3", "--tipo", "sistema", "c"}, "--tipo debe ser matriz, sistema-determinado, sistema-indeterminado, sistema-incompatible o inversa, no «sistema»"},
        {{"--filas", "3", "--columnas", "3", "--semilla", "1", "--semilla", "2", "c"}, "opción repetida: --semilla"},
        {{"--filas", "3", "--columnas", "3", "--semilla", "18446744073709551616", "c"}, "--semilla debe ser"},
        {{"--filas", "3", "--columnas", "3", "--otra", "c"}, "opción desconocida: --otra"},
        {{"--filas", "3", "--columnas", "3", "--cantidad"}, "falta el valor de --cantidad"},
        {{"--filas", "3", "--columnas", "3", "--cantidad", "1000", "c"}, "--cantidad debe ser un entero de 1 a 999"},
        {{"--filas", "3", "--columnas", "3", "--max-elemento", "12", "--max-numerador", "10", "c"}, "--max-elemento no puede pasar"},
        {{"--filas", "3", "--columnas", "3", "--max-denominador", "0", "c"}, "--max-denominador debe ser un entero de 1 a 32"},
        {{"--filas", "3", "--columnas", "4", "--objetivo", "identidad", "c"}, "el objetivo identidad pide una matriz cuadrada"},
        {{"--filas", "3", "--columnas", "3", "--rango", "2", "--objetivo", "identidad", "c"}, "de rango completo"},
        {{"--filas", "1", "--columnas", "4", "--objetivo", "triangular", "c"}, "una matriz de una fila ya es triangular"},
        {{"--filas", "3", "--columnas", "1", "--tipo", "sistema-determinado", "c"}, "un sistema necesita al menos 2 columnas"},
        {{"--filas", "2", "--columnas", "4", "--tipo", "sistema-determinado", "c"}, "necesita al menos 3 filas"},
        {{"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado", "--rango", "2", "c"}, "solo puede ser 3"},
        {{"--filas", "3", "--columnas", "2", "--tipo", "sistema-indeterminado", "c"}, "al menos 2 incógnitas"},
        {{"--filas", "2", "--columnas", "4", "--tipo", "sistema-indeterminado", "--rango", "3", "c"}, "va de 1 a 2, no 3"},
        {{"--filas", "1", "--columnas", "4", "--tipo", "sistema-incompatible", "c"}, "al menos 2 filas"},
        {{"--filas", "3", "--columnas", "4", "--tipo", "sistema-incompatible", "--objetivo", "identidad", "c"}, "no identidad"},
        {{"--filas", "3", "--columnas", "6", "--tipo", "inversa", "c"}, "que es cuadrada"},
        {{"--filas", "3", "--columnas", "3", "--tipo", "inversa", "--objetivo", "escalonada", "c"}, "el objetivo es reducida"},
        {{"--filas", "3", "--columnas", "3", "--tipo", "inversa", "--rango", "2", "c"}, "solo puede ser 3"},
        {{"--filas", "3", "--columnas", "3", ""}, "el nombre de la carpeta está vacío"},
        {{"--filas", "3", "--columnas", "3", "--hoja", "h.csv", "--cantidad", "3", "c"}, "--hoja y --cantidad no van juntas"},
        {{"--filas", "3", "--columnas", "3", "--hoja=", "c"}, "--hoja pide el nombre de la hoja"},
    };
    for (const auto& c : casos) {
        std::string todas;
        for (const std::string& o : c.opciones)
            todas += o + " ";
        const Lectura l = leePedido(c.opciones, 1);
        // Null when the request was accepted or was read as help or version, so the ASSERT must
        // come before the message is used.
        const auto* e = std::get_if<Error>(&l);
        ASSERT_NE(e, nullptr) << todas;
        EXPECT_NE(e->mensaje.find(c.dice), std::string::npos) << todas << "\n" << e->mensaje;
        EXPECT_EQ(e->mensaje.find('\n'), std::string::npos) << e->mensaje;
    }
    // A wrong argument wins over --help.
    EXPECT_TRUE(std::holds_alternative<Error>(leePedido({"--filas", "x", "--help"}, 1)));
    // Help is given although --columnas and the folder are missing: what is absent isn't held
    // against it, while a wrong value before it is.
    EXPECT_TRUE(std::holds_alternative<Ayuda>(leePedido({"--filas", "3", "--help"}, 1)));
    EXPECT_TRUE(std::holds_alternative<Version>(leePedido({"--version"}, 1)));
}

// A request's defaults: the largest rank its type allows, the bounds, the
// seed given or the one drawn.
TEST(Generador, DefaultsOfARequest)
{
    const struct {
        std::vector<std::string> opciones;
        // The largest rank for the shape. A 4 x 4 undetermined system has 3 unknowns and needs one
        // free, so 2. A 3 x 5 incompatible one needs a row for the contradiction, so 2 of its 3
        // rows are left for the coefficients.
        int rango;
    } casos[] = {
        {{"--filas", "3", "--columnas", "5"}, 3},
        {{"--filas", "5", "--columnas", "3"}, 3},
        {{"--filas", "5", "--columnas", "4", "--tipo", "sistema-determinado"}, 3},
        {{"--filas", "3", "--columnas", "5", "--tipo", "sistema-indeterminado"}, 3},
        {{"--filas", "4", "--columnas", "4", "--tipo", "sistema-indeterminado"}, 2},
        {{"--filas", "4", "--columnas", "4", "--tipo", "sistema-incompatible"}, 3},
        {{"--filas", "3", "--columnas", "5", "--tipo", "sistema-incompatible"}, 2},
        {{"--filas", "4", "--columnas", "4", "--tipo", "inversa"}, 4},
    };
    for (const auto& c : casos) {
        std::vector<std::string> opciones = c.opciones;
        opciones.push_back("c");
        // std::get throws if the request was refused, which ends the test instead of comparing a
        // default Pedido.
        const Pedido p = std::get<Pedido>(leePedido(opciones, 99));
        // opciones[3] is the number of columns, printed with the type to tell the cases apart.
        EXPECT_EQ(p.rango, c.rango) << opciones[3] << " " << nombreDe(p.tipo);
        EXPECT_EQ(p.semilla, 99u);
        EXPECT_EQ(p.objetivo, Meta::reducida);
        EXPECT_EQ(p.maxElemento, 9);
        EXPECT_EQ(p.cotas.numerador, 99);
        EXPECT_EQ(p.cotas.denominador, 12);
        // Zero stands for a quantity not given, a value --cantidad itself doesn't accept.
        EXPECT_EQ(p.cantidad, 0);
    }
    // Covers the form with an equals sign, and the -- that ends the options, after which -c is a
    // folder and not an unknown option.
    const Pedido p = std::get<Pedido>(leePedido({"--filas=2", "--columnas=3", "--semilla=5", "--", "-c"}, 99));
    EXPECT_EQ(p.semilla, 5u);
    EXPECT_EQ(p.carpeta, "-c");
}

// What a system's reduced form says, in the worked solution's words; a
// long sentence wrapped between its equations, never inside one.
TEST(Generador, TheSystemInWords)
{
    const struct {
        // The last column holds the constants. Free unknowns change sign when they move to the
        // right-hand side: the row 1 −2 0 0 reads x₁ = 2x₂.
        std::vector<std::vector<int>> reducida;
        const char* dice;
    } casos[] = {
        {{{1, 0, 2}, {0, 1, -3}, {0, 0, 0}}, "El sistema tiene una sola solución: x₁ = 2, x₂ = −3.\n"},
        {{{1, -2, 0, 0}, {0, 0, 1, 0}}, "El sistema tiene infinitas soluciones: x₂ libre; x₁ = 2x₂, x₃ = 0.\n"},
        {{{1, 0, 1, 0}, {0, 0, 0, 1}}, "El sistema es incompatible: la fila 2 dice 0 = 1.\n"},
        {{{1, 0, 12, -13, 14, -15}, {0, 1, -21, 22, -23, 24}},
         "El sistema tiene infinitas soluciones: x₃, x₄, x₅ libres;\n"
         "x₁ = −15 − 12x₃ + 13x₄ − 14x₅, x₂ = 24 + 21x₃ − 22x₄ + 23x₅.\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(solucionDelSistema(tablaDe(c.reducida)), c.dice);
    Tabla fracciones = tablaDe({{1, 0, 0, 5}, {0, 1, 0, -1}});
    // tablaDe takes integers, so the fractions are put in afterwards. The −1/2 becomes +(1/2)x₃ on
    // the other side, in brackets, while 3/1 is written as a plain 3.
    fracciones[0][2] = fraccion(-1, 2);
    fracciones[1][2] = fraccion(3, 1);
    EXPECT_EQ(solucionDelSistema(fracciones),
              "El sistema tiene infinitas soluciones: x₃ libre; x₁ = 5 + (1/2)x₃,\n"
              "x₂ = −1 − 3x₃.\n");
    // Each unknown keeps its own column: a zero coefficient leaves a gap, a coefficient of 1 or −1
    // is written without the digit, and the constants are aligned on the right.
    EXPECT_EQ(ecuacionesDe(tablaDe({{2, -1, 0, 4}, {0, 1, -12, -10}, {-1, 0, 1, 0}})),
              "  2x₁ − x₂        =   4\n"
              "        x₂ − 12x₃ = −10\n"
              "  −x₁      +   x₃ =   0\n");
    // Fractions, and a minus sign of three bytes, aligned by what is seen.
    Tabla fraccionarias = tablaDe({{1, 1, -3}, {-2, 0, 5}});
    fraccionarias[0][2] = fraccion(-1, 2);
    fraccionarias[1][0] = fraccion(-3, 2);
    EXPECT_EQ(ecuacionesDe(fraccionarias),
              "        x₁ + x₂ = −1/2\n"
              "  −(3/2)x₁      =    5\n");
}

// clave.csv: read back by the grader, the exercises' data files in order
// and the goal the class was given.
TEST(Generador, TheKeyIsCsv)
{
    const Pedido p =
        pedidoDe({"--filas", "2", "--columnas", "3", "--semilla", "8", "--cantidad", "3", "--objetivo", "escalonada"});
    const Generacion g = generaEjercicios(p, programa());
    const std::string texto = claveDe(p, g.ejercicios);
    // Visits each line feed and requires a carriage return just before it; k > 0 guards the look
    // back when the text starts with a line feed.
    for (std::size_t k = texto.find('\n'); k != std::string::npos; k = texto.find('\n', k + 1))
        EXPECT_TRUE(k > 0 && texto[k - 1] == '\r') << "a record without CRLF";
    const Clave clave = leeClave(texto);
    ASSERT_EQ(clave.error, "");
    std::vector<std::string> archivos;
    for (const Ejercicio& e : g.ejercicios)
        archivos.push_back(e.archivo);
    EXPECT_EQ(clave.archivos, archivos);
    // The echelon form was asked for because it isn't a request's default goal, so a key that
    // ignored the request would be noticed.
    EXPECT_EQ(clave.meta, Meta::escalonada);
}

// The folder: one that holds anything is refused; a write that fails takes
// away what the call had made, and nothing else.
TEST(Generador, AFailedWriteLeavesNothing)
{
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X in place and creates the folder, so it needs a writable string;
    // plantilla holds the real path afterwards.
    std::string plantilla = (fs::temp_directory_path() / "opfilas-generador-XXXXXX").string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const fs::path raiz = plantilla;
    // Both an existing empty folder and one that doesn't exist yet are accepted, which an empty
    // message signals.
    EXPECT_EQ(carpetaRechazada(raiz.string()), "");
    EXPECT_EQ(carpetaRechazada((raiz / "nueva").string()), "");
    {
        // An empty file is enough to make the folder count as occupied, and it serves below as a
        // path that exists without being a folder.
        std::FILE* f = std::fopen((raiz / "archivo").c_str(), "w");
        std::fclose(f);
    }
    // Names quoted as every other message quotes them.
    EXPECT_EQ(carpetaRechazada(raiz.string()), "la carpeta «" + raiz.string() + "» ya existe y no está vacía");
    EXPECT_EQ(carpetaRechazada((raiz / "archivo").string()), "«" + (raiz / "archivo").string() + "» existe y no es una carpeta");

    const std::string clase = (raiz / "clase").string();
    // The third path uses uno/a.txt as a folder after it has been written as a file, so the call
    // fails with two files and two folders already made. All of them must go, clase included, and
    // the same name must then work for a valid set.
    const std::string no = escribeArchivos(clase, {{"uno/a.txt", "1"}, {"uno/b.txt", "2"}, {"uno/a.txt/c.txt", "3"}});
    EXPECT_NE(no.find("no es una carpeta"), std::string::npos) << no;
    EXPECT_FALSE(fs::exists(clase));
    EXPECT_EQ(escribeArchivos(clase, {{"uno/a.txt", "1"}, {"dos/b.txt", "22"}}), "");
    EXPECT_EQ(fs::file_size(fs::path(clase) / "dos/b.txt"), 2u);
    fs::remove_all(raiz);
}
