// A class graded in one run: 30 exercises made by the generator, answers
// mixed from them, each file graded on the exercise whose data file its
// session names (or whose matrix it types), and one from another class's
// run graded on none.
#include "generator/ejercicio.h"
#include "generator/programa.h"
#include "grader/corregido.h"
#include "grader/repeticion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

const generador::ProgramaEnMemoria& programa()
{
    static const generador::ProgramaEnMemoria p;
    return p;
}

generador::Generacion generada(const std::string& semilla)
{
    const generador::Lectura l = generador::leePedido(
        {"--filas", "4", "--columnas", "4", "--cantidad", "30", "--semilla", semilla, "clase"}, 1);
    const generador::Generacion g = generaEjercicios(std::get<generador::Pedido>(l), programa());
    EXPECT_EQ(g.error, "");
    return g;
}

// The class as the grader reads it from the generator's folders.
std::vector<corrector::Ejercicio> claseDe(const generador::Generacion& g)
{
    std::vector<corrector::Ejercicio> clase;
    for (const generador::Ejercicio& e : g.ejercicios) {
        std::optional<corrector::Ejercicio> leido = corrector::ejercicioDe(e.archivo, e.datos);
        EXPECT_TRUE(leido) << e.archivo;
        if (leido) {
            leido->rotulo = "ejercicio-" + generador::numeroDeVariante(e.variante, 30);
            clase.push_back(std::move(*leido));
        }
    }
    return clase;
}

// A reference solution's row operations and its code 0, after the data file's name.
std::string pasosDe(const generador::Ejercicio& e) { return e.respuestas.substr(2 + e.archivo.size() + 1); }

// The exercise's matrix typed at the keyboard, entry by entry.
std::string tecleada(const Tabla& t)
{
    std::string s = "1\n" + std::to_string(t.size()) + "\n" + std::to_string(t[0].size()) + "\n";
    for (const auto& fila : t)
        for (const Fraccion& x : fila)
            s += texto(x) + "\n";
    return s;
}

} // namespace

TEST(Clase, EachAnswersFileIsGradedOnItsOwnExercise)
{
    const generador::Generacion g = generada("2026"), otra = generada("7");
    const std::vector<corrector::Ejercicio> clase = claseDe(g);
    ASSERT_EQ(clase.size(), 30u);
    const generador::Ejercicio& ajeno = otra.ejercicios[4];
    ASSERT_TRUE(std::none_of(clase.begin(), clase.end(), [&](const auto& e) { return e.nombre == ajeno.archivo; }));
    const auto de = [&](std::size_t variante) -> const generador::Ejercicio& { return g.ejercicios.at(variante - 1); };
    Tabla casi = de(20).matriz;
    casi[1][2].num += 1;

    const struct {
        std::string nombre;
        std::string respuestas;
        const char* ejercicio; // the one it is graded on; "" for none
        corrector::Juicio juicio;
        std::string nota; // one of its notes, whole ("" for none)
    } casos[] = {
        {"the goal lost on its own exercise", de(12).respuestas.substr(0, de(12).respuestas.size() - 2) + "1\n1\n2\n0\n",
         "ejercicio-12", corrector::Juicio::incorrecto, ""},
        {"another's steps on its own data file", "0\n" + de(3).archivo + "\n" + pasosDe(de(4)), "ejercicio-03",
         corrector::Juicio::incorrecto, ""},
        {"its data file typed with a folder", "0\nalumno/" + de(9).archivo + "\n" + pasosDe(de(9)), "ejercicio-09",
         corrector::Juicio::correcto, ""},
        {"its matrix typed", tecleada(de(20).matriz) + pasosDe(de(20)), "ejercicio-20", corrector::Juicio::correcto,
         "matriz tecleada"},
        {"a matrix none of them has, typed", tecleada(casi) + pasosDe(de(20)), "", corrector::Juicio::incorrecto,
         "otra matriz: la tecleada no es la de ningún ejercicio de la clase"},
        {"another class's exercise", ajeno.respuestas, "", corrector::Juicio::incorrecto,
         "ejercicio ajeno: «" + ajeno.archivo + "» no es el archivo de datos de ningún ejercicio de la clase"},
        {"a session that never had its matrix", "1\n4\n", "", corrector::Juicio::incorrecto,
         "la sesión terminó antes de completar la matriz"},
    };
    const corrector::Opciones reducida;
    for (const auto& c : casos) {
        const corrector::EnClase hecho = corrigeEnClase(c.respuestas, clase, reducida);
        EXPECT_EQ(hecho.ejercicio == nullptr ? "" : hecho.ejercicio->rotulo, c.ejercicio) << c.nombre;
        EXPECT_EQ(hecho.veredicto.juicio, c.juicio) << c.nombre << ": " << notasEnLinea(hecho.veredicto);
        if (!c.nota.empty()) {
            EXPECT_NE(std::find(hecho.veredicto.notas.begin(), hecho.veredicto.notas.end(), c.nota),
                      hecho.veredicto.notas.end())
                << c.nombre << ": " << notasEnLinea(hecho.veredicto);
        }
    }

    // Every exercise's own reference solution: correct, on that exercise.
    for (const generador::Ejercicio& e : g.ejercicios) {
        const corrector::EnClase hecho = corrigeEnClase(e.respuestas, clase, reducida);
        ASSERT_NE(hecho.ejercicio, nullptr) << e.archivo;
        EXPECT_EQ(hecho.ejercicio->nombre, e.archivo);
        EXPECT_EQ(hecho.veredicto.juicio, corrector::Juicio::correcto) << e.archivo << ": " << notasEnLinea(hecho.veredicto);
    }
}
