#pragma once

#include "generator/pedido.h"
#include "generator/referencia.h"
#include "generator/version.h"
#include "metas/fraccion.h"

#include <string>
#include <vector>

namespace generador {

// The tries of one exercise before the search gives up.
inline constexpr int INTENTOS = 400;

// What the generator asks of the real program.
class Programa {
public:
    virtual ~Programa() = default;

    struct Sesion {
        std::string transcripcion;
        int estado;
    };
    // A whole session with respuestas as its input and the data file
    // archivo, holding datos, where it looks for it.
    virtual Sesion sesion(const std::string& archivo, const std::string& datos, const std::string& respuestas) const = 0;

    // The matrix as the program prints it.
    virtual std::string matrizImpresa(const Tabla& t) const = 0;

    // The menu as the program prints it, its prompt last.
    virtual std::string menuImpreso() const = 0;
};

struct Ejercicio {
    int variante = 0; // from 1
    std::string archivo;
    Tabla matriz;
    Tabla reducida; // the matrix's reduced form: a system's solution, an inverse
    SolucionDeReferencia solucion;
    std::string datos;
    std::string respuestas;
    std::string esperado; // the program's transcript of respuestas
    int intentos = 0;     // the tries its search took
};

struct Generacion {
    std::vector<Ejercicio> ejercicios;
    std::string error; // empty when every exercise was made
    int estado = 0;    // 2 when the bounds leave no matrix; 1 when the program disagreed
};

// Every exercise of the request, in memory; none written.
Generacion generaEjercicios(const Pedido& p, const Programa& programa);

// What an exercise's search draws from: one stream per variant.
std::uint64_t semillaDeVariante(std::uint64_t semilla, int variante);

// 07: the variant, as wide as the class's largest number and two at least.
std::string numeroDeVariante(int variante, int cantidad);

// Where an exercise's alumno/ and docente/ go in the class's folder: by its
// variant (ejercicio-07/), or by its participant's number (ejercicio-20001/)
// for a class from a sheet; "" for a single exercise.
std::string carpetaDelEjercicio(const Pedido& p, int variante);

// ej-07-k3q.txt: the variant, and three characters that differ from seed to seed.
std::string nombreDeArchivo(std::uint64_t semilla, int variante, int cantidad);

// The data file: m and n, then the rows.
std::string datosDe(const Tabla& t);

// What is typed: the data-file choice, its name, the steps and code 0.
std::string respuestasDe(const std::string& archivo, const std::vector<Operacion>& pasos);

} // namespace generador
