#pragma once

#include <cstddef>
#include <cstdio>

// What the run takes from its process: its end, its memory and its data
// file. Every fatal path (an overflow, the end of input, no memory) ends
// through terminaProceso, all storage comes from here, and the data file is
// opened here, so that the runner of sessions in memory can link its own
// versions and run many sessions in one process.

// Why a run ends before its dialogue does, for a runner that tells it.
enum class Causa { sesion, finDeEntrada, sinMemoria, desbordamiento };

// The exit statuses: the run ended as asked; it ended on what it could not
// take (a refused input, the end of input, an overflow, no memory); its
// output was not written whole.
inline constexpr int ESTADO_BIEN = 0;
inline constexpr int ESTADO_FALLO = 1;
inline constexpr int ESTADO_SALIDA_PERDIDA = 2;

// Ends the run with the given exit status, after the output has been flushed
// and checked: when a write failed, one line on standard error and
// ESTADO_SALIDA_PERDIDA.
[[noreturn]] void terminaProceso(int estado, Causa causa = Causa::sesion);

// Storage for a matrix, kept to the end of the run (a real block even for
// 0 bytes), or nullptr.
void* reservaMemoria(std::size_t bytes);

// Scratch storage, given back with liberaTemporal when done, or nullptr.
void* reservaTemporal(std::size_t bytes);
void liberaTemporal(void* bloque);

// The data file of that name, opened to read its bytes as they are, or
// nullptr.
std::FILE* abreArchivoDeDatos(const char* nombre);
