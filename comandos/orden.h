#pragma once

#include "comandos/opciones.h"

#include <functional>
#include <string>
#include <vector>

namespace comandos {

// A command: its name, its table, and the words of its usage around the
// options.
struct Comando {
    std::string nombre;           // "opfilas-corrige"
    std::string version;          // what --version prints, one line
    std::string antes;            // the usage before the options
    std::string despues;          // and after them
    std::vector<Opcion> opciones; // --help and --version are added
};

// What --help prints.
std::string usoDe(const Comando& c);

// Reads the arguments against the command's table: --help and --version
// answered on standard output, a wrong argument refused; else the work, with
// the arguments read, gives the status. Then standard output is closed and
// checked: output lost is one line on standard error and status 2.
int ejecuta(const Comando& c, const std::vector<std::string>& argumentos,
            const std::function<int(const Argumentos&)>& trabajo);

// A wrong command line: "<orden>: <mensaje>; pruebe --help" on standard
// error, and status 2.
int rechaza(const Comando& c, const std::string& mensaje);

// Anything else the command cannot do: "<orden>: <mensaje>" on standard
// error, and the status given.
int falla(const Comando& c, const std::string& mensaje, int estado);

// A word on the run that is no failure: "<orden>: <mensaje>" on standard
// error.
void avisa(const Comando& c, const std::string& mensaje);

// Closes standard output and checks it: estado when every write went out,
// else the one line and 2.
int cierra(const Comando& c, int estado);

inline constexpr int USO_ERRONEO = 2;

} // namespace comandos
