#pragma once

#include "comandos/orden.h"
#include "grader/califica.h"

#include <functional>
#include <string>
#include <vector>

namespace corrector {

// The command line of opfilas-corrige: [opciones] META EJERCICIO RESPUESTAS...
// EJERCICIO is a data file, or a class made by opfilas-ejercicio (its
// folder, or its clave.csv); for a class, META may be "-" or left out, and
// the key gives it.

enum class Formato { tabla, csv, excel };

struct Orden {
    bool ayuda = false;
    bool version = false;
    Opciones opciones;
    bool metaDeLaClave = false;          // META was "-" or left out: the class's key gives it
    Formato formato = Formato::tabla;
    bool detalle = false;
    std::string hoja;                    // a platform's grading sheet to fill; empty for none
    std::string columna;                 // Canvas's assignment in it
    bool parcial = false;                // the sheet's grade by the goal's columns reached
    std::string retroalimentacion;       // the folder of each student's feedback; empty for none
    std::string ejercicio;               // the exercise's data file, or its class
    std::vector<std::string> respuestas; // answers files and folders of them
    std::string error;                   // a usage error, in one line; empty for none
};

// The command: its name, version and table of options.
const comandos::Comando& comando();

// The command line once read against the table.
Orden ordenDe(const comandos::Argumentos& argumentos,
              const std::function<bool(const std::string&)>& esClase = nullptr);

// The arguments after the command's name. esClase tells whether an
// argument names a class, where META may be left out; none: nothing does.
Orden leeOrden(const std::vector<std::string>& argumentos,
               const std::function<bool(const std::string&)>& esClase = nullptr);

// What --help prints.
std::string ayuda();

} // namespace corrector
