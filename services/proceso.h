#pragma once

#include <cstddef>

// What the run takes from its process: its end and its memory. Every fatal
// path (an overflow, the end of input, no memory) ends through
// terminaProceso, and all storage comes from here, so that a fuzz harness or
// a test can link its own versions and run many sessions in one process.

// The exit statuses: the run ended as asked; it ended on what it could not
// take (a refused input, the end of input, an overflow, no memory); its
// output was not written whole.
inline constexpr int ESTADO_BIEN = 0;
inline constexpr int ESTADO_FALLO = 1;
inline constexpr int ESTADO_SALIDA_PERDIDA = 2;

// Ends the run with the given exit status, after the output has been flushed
// and checked: when a write failed, one line on standard error and
// ESTADO_SALIDA_PERDIDA.
[[noreturn]] void terminaProceso(int estado);

// Storage for a matrix, kept to the end of the run (a real block even for
// 0 bytes), or nullptr.
void* reservaMemoria(std::size_t bytes);

// Scratch storage, given back with liberaTemporal when done, or nullptr.
void* reservaTemporal(std::size_t bytes);
void liberaTemporal(void* bloque);
