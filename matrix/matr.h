#pragma once

#include "rational/rac.h"

#include <cstdint>
#include <initializer_list>

// An array of row pointers, each row its own array of entries. The matrix
// does not carry its shape: callers pass m (rows) and then n (columns).
using Matr = rac**;

// No matrix (nullptr) when the storage cannot be represented or had.
Matr creaMatr(int filas, int cols);

// What a matrix of filas x cols takes from the allocator: the array of row
// pointers and each row's block, as glibc gives them; the largest value when
// that is beyond any memory.
std::uint64_t costeMatr(int filas, int cols);

// Whether storage of these costs, all at once, fits in the memory the
// process may have. An allocator that overcommits would hand out more, and
// the machine would run out of memory while the rows are made.
bool cabenEnMemoria(std::initializer_list<std::uint64_t> costes);

void A_iglB(Matr A, Matr B, int m, int n);
void interXY(rac* X, rac* Y, int n);
void alfaX(rac alfa, rac* X, int n);
void XMasAlfaY(rac* X, rac alfa, rac* Y, int n);

// Prints the out-of-memory message and ends the run with status 1.
[[noreturn]] void faltaMemoria();
