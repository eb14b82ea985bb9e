#pragma once

#include "comandos/orden.h"
#include "solution/solucion.h"

#include <string>
#include <vector>

namespace solucion {

// The command line of opfilas-solucion: [OPCIONES] RESPUESTAS.

enum class Formato { latex, markdown, texto, html };

struct Orden {
    enum class Que { solucion, ayuda, version, error };
    Que que = Que::solucion;
    std::string error; // what was wrong, one line, for Que::error
    Formato formato = Formato::latex;
    Opciones opciones;
    std::string respuestas; // the answers file
};

// The command: its name, version and table of options.
const comandos::Comando& comando();

// The command line once read against the table.
Orden ordenDe(const comandos::Argumentos& argumentos);

Orden leeOrden(const std::vector<std::string>& argumentos);

} // namespace solucion
