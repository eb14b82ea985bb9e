#pragma once

#include "grader/califica.h"

#include <string>
#include <vector>

namespace corrector {

// The command line of opfilas-corrige: [opciones] META MATRIZ RESPUESTAS...

enum class Formato { tabla, csv, excel };

struct Orden {
    bool ayuda = false;
    bool version = false;
    Opciones opciones;
    Formato formato = Formato::tabla;
    bool detalle = false;
    std::string ejercicio;               // the exercise's data file
    std::vector<std::string> respuestas; // answers files and folders of them
    std::string error;                   // a usage error, in one line; empty for none
};

// The arguments after the command's name.
Orden leeOrden(const std::vector<std::string>& argumentos);

// What --help prints.
std::string ayuda();

} // namespace corrector
