#pragma once

#include "solution/solucion.h"

#include <string>
#include <vector>

namespace solucion {

// The command line of opfilas-solucion, read by hand: its messages must be
// Spanish.

enum class Formato { latex, markdown, texto, html };

struct Orden {
    enum class Que { solucion, ayuda, version, error };
    Que que = Que::solucion;
    std::string error; // what was wrong, one line, for Que::error
    Formato formato = Formato::latex;
    Opciones opciones;
    std::string respuestas; // the answers file
};

Orden leeOrden(const std::vector<std::string>& argumentos);

// What --help prints.
extern const char* const AYUDA;

} // namespace solucion
