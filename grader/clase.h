#pragma once

#include "metas/meta.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

struct DatosDeEjercicio {
    std::string rotulo; // how the table names it: its folder, or its data file's name
    std::string nombre; // its data file's name
    std::string bytes;  // that file's
    // Whose it is, when the key was written from a platform's sheet: the
    // participant's number and name; empty otherwise.
    std::string participante = {};
    std::string nombreDelParticipante = {};
};

struct Clase {
    std::vector<DatosDeEjercicio> ejercicios;
    std::optional<Meta> meta; // the goal the key gives
    bool conClave = false;
    std::string error;        // why it cannot be read, in words; empty when it can
};

// Each data file read whole, none larger than limite.
Clase leeClase(const std::filesystem::path& ruta, std::size_t limite);

} // namespace corrector
