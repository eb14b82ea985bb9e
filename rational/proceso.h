#pragma once

#include <cstddef>

// What the run takes from its process: its end and its memory. Every fatal
// path (an overflow, the end of input, no memory) ends through
// terminaProceso, and every matrix row comes from reservaMemoria, so that a
// fuzz harness can link its own versions and run many sessions in one process.

// Ends the run with the given exit status, output flushed.
[[noreturn]] void terminaProceso(int estado);

// Storage of the given size (a real block even for 0 bytes), or nullptr.
void* reservaMemoria(std::size_t bytes);
