#pragma once

#include <functional>
#include <string>

// Pieces of the program, or whole sessions, run inside this process: the
// harness brings its own process services, so that a fuzzer or a test runs
// millions of them in one process. The end of a run comes back here as a
// status; the storage a run took is given back after it; nothing is left
// open, and the working folder goes when the process ends.

// Runs f with its output captured in salida; the status it ended with (0
// when it returns).
int ejecutaCapturando(const std::function<void()>& f, std::string& salida);

// The same, the output discarded.
int ejecuta(const std::function<void()>& f);

// One whole session with tecleado as its standard input, in the harness's
// working folder, its output discarded or kept in salida. Traps unless it
// ends with status 0 or 1.
int ejecutaSesion(const std::string& tecleado, std::string* salida = nullptr);

// A file of the working folder, for a session to read.
void escribeArchivo(const std::string& nombre, const std::string& bytes);

// The given allocation of each run (0: the first), matrix or scratch, is
// refused; -1 (the default): none.
void niegaReserva(long cual);

// How many allocations the last run asked for.
long reservasPedidas();
