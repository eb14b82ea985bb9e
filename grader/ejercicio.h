#pragma once

#include "grader/meta.h"
#include "runner/registro.h"

#include <optional>
#include <string>

namespace corrector {

// One exercise: its data file, and its matrix as the program reads it and
// reduces it. A class of exercises is several of these, each found by the
// name its data file was given out with.
struct Ejercicio {
    std::string nombre;             // its data file's name, as given out
    std::string datos;              // that file's bytes, served to every session
    Matriz inicial;                 // as the program reads and prints it
    std::optional<Matriz> reducida; // by the program's own code 100; none when it overflows
    std::string rotulo = {};        // in a class, how the table names it: its folder (ejercicio-07)
};

// Why the exercise's matrix cannot reach the goal by row operations (the
// identity from a singular or non-square matrix), or why the goal cannot be
// judged (a reduced form that overflows); empty when it can.
std::string metaInalcanzable(const Ejercicio& ejercicio, Meta meta);

} // namespace corrector
