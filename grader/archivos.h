#pragma once

#include "services/rutas.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace corrector {

// The answers files named on the command line: files, and folders walked
// whole (as a learning platform's bulk download leaves them, each
// student's files in a folder of their own). Hidden entries (a name that
// starts with '.') and the exercise's own data file are left out; links to
// folders are not followed.

struct Entrega {
    std::filesystem::path ruta;
    std::string archivo; // as the table shows it: below the one folder given, or from the argument on
    std::string alumno;  // the first folder under the one given; empty for none
    std::string error;   // a folder that could not be read
};

// Every answers file that the arguments name or hold, each once: a file
// given by itself and inside a folder given too is graded at its first place.
std::vector<Entrega> buscaEntregas(const std::vector<std::string>& argumentos, const std::filesystem::path& ejercicio);

// A path as UTF-8 text, '/' between its parts.
std::string textoDeRuta(const std::filesystem::path& ruta);

} // namespace corrector
