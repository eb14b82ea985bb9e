#pragma once

#include "grader/califica.h"
#include "grader/ejercicio.h"

#include <optional>
#include <string>

namespace corrector {

// Sessions replayed by the program itself, in memory (the runner): the
// exercise's data file read and reduced, and each answers file run with
// that data file served whatever name the session types.

// The exercise of that data file; nothing when the program does not read
// it as a matrix.
std::optional<Ejercicio> ejercicioDe(std::string nombre, std::string datos);

Repeticion repite(const std::string& respuestas, const Ejercicio& ejercicio);

// An answers file's bytes, read as text, replayed and graded; a file that
// cannot be read as text is an error, with the reason.
Veredicto corrige(const std::string& bytes, const Ejercicio& ejercicio, const Opciones& opciones);

} // namespace corrector
