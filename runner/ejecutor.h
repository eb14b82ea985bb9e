#pragma once

#include "runner/registro.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Pieces of the program, or whole sessions, run inside this process: the
// runner brings its own process services, so that a fuzzer, a test or a
// grader runs thousands of them in one process. The end of a run comes back
// here as a status; the storage a run took is given back after it; nothing
// is left open, and the runner's own working folder goes when the process
// ends.

// A whole session to run: its answers, and where its data file comes from.
struct Peticion {
    std::string respuestas;
    // The data file named at its prompt is looked up in this folder (empty:
    // the current one)...
    std::string carpeta;
    // ...unless sirve is set: it is given the name typed and gives the
    // file's bytes, or nothing for a file that is not there.
    std::function<std::optional<std::string>(const std::string& nombre)> sirve;
};

// What a session did: its exit status, its transcript, and what its
// dialogue told, in order (the fatal ends included).
struct Ejecucion {
    int estado = 0;
    std::string salida;
    std::vector<Suceso> sucesos;
};

Ejecucion ejecutaAnotando(const Peticion& peticion);

// The same session told to oyente as it runs, its output discarded and
// nothing kept: a grader keeps what it judges, not every matrix. Its exit
// status. What oyente throws ends the run and comes out of here, the run's
// storage given back.
int ejecutaOyendo(const Peticion& peticion, Oyente& oyente);

// Runs f with its output captured in salida; the status it ended with (0
// when it returns).
int ejecutaCapturando(const std::function<void()>& f, std::string& salida);

// The same, the output discarded.
int ejecuta(const std::function<void()>& f);

// One whole session with tecleado as its standard input, its data files in
// the runner's working folder, its output discarded or kept in salida.
// Traps unless it ends with status 0 or 1.
int ejecutaTecleado(const std::string& tecleado, std::string* salida = nullptr);

// A file of the working folder, for a session to read.
void escribeArchivo(const std::string& nombre, const std::string& bytes);

// The given allocation of each run (0: the first), matrix or scratch, is
// refused; -1 (the default): none.
void niegaReserva(long cual);

// How many allocations the last run asked for.
long reservasPedidas();
