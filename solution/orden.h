#pragma once

#include "comandos/orden.h"
#include "solution/solucion.h"

#include <string>

namespace solucion {

// The command line of opfilas-solucion: [OPCIONES] RESPUESTAS.

enum class Formato { latex, markdown, texto, html };

struct Orden {
    std::string error; // what was wrong, one line; empty when nothing was
    Formato formato = Formato::latex;
    Opciones opciones;
    std::string respuestas; // the answers file
};

// The command: its name, version and table of options.
const comandos::Comando& comando();

// The command line once read against the table, which refused what it
// could (and answered --help and --version).
Orden ordenDe(const comandos::Argumentos& argumentos);

} // namespace solucion
