#pragma once

#include "dialogue/sucesos.h"
#include "grader/califica.h"
#include "grader/ejercicio.h"
#include "grader/enclase.h"

#include <optional>
#include <string>
#include <vector>

namespace corrector {

// Sessions replayed by the program itself, in memory (the runner): the
// exercise's data file read and reduced, and each answers file run with
// that data file served whatever name the session types.

// The exercise of that data file; nothing when the program does not read
// it as a matrix.
std::optional<Ejercicio> ejercicioDe(std::string nombre, std::string datos);

Repeticion repite(const std::string& respuestas, const Ejercicio& ejercicio);

// Why a file is not graded when its session cannot be held in the memory
// the process has left.
inline constexpr char SIN_MEMORIA_PARA_LA_SESION[] = "sin memoria para esta sesión";

// An answers file's bytes, read as text, replayed and graded; a file that
// cannot be read as text is an error, with the reason, and so is one whose
// session cannot be held in memory. tambien, when given, hears the session
// as it runs, as the worked solution's chain for a feedback page does.
Veredicto corrige(const std::string& bytes, const Ejercicio& ejercicio, const Opciones& opciones,
                  Oyente* tambien = nullptr);

// A class, each session graded on its own exercise (grader/enclase.h).
EnClase corrigeEnClase(const std::string& bytes, const std::vector<Ejercicio>& clase, const Opciones& opciones,
                       Oyente* tambien = nullptr);

} // namespace corrector
