#pragma once

#include "grader/reparto.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace corrector {

// The exercises of a class, as opfilas-ejercicio leaves them in their
// folder: clave.csv names each one's data file, which is in the docente/
// folder of the exercise's own (ejercicio-07/docente/ej-07-k3q.txt). The
// folder of a single exercise (alumno/ and docente/, no key) is a class of
// one: its data file is the one its reference solution, docente/
// respuestas.txt, types.

// Whether the exercise given on the command line is a class rather than a
// data file: a folder, or a file named clave.csv.
bool esClase(const std::string& argumento);

// Each data file read whole, none larger than limite.
Clase leeClase(const std::filesystem::path& ruta, std::size_t limite);

} // namespace corrector
