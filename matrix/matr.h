#pragma once

#include "rational/rac.h"

// An array of row pointers, each row its own array of entries. The matrix
// does not carry its shape: callers pass m (rows) and then n (columns).
using Matr = rac**;

// No matrix (nullptr) when the storage cannot be represented or had.
Matr creaMatr(int filas, int cols);

void A_iglB(Matr A, Matr B, int m, int n);
void interXY(rac* X, rac* Y, int n);
void alfaX(rac alfa, rac* X, int n);
void XMasAlfaY(rac* X, rac alfa, rac* Y, int n);

// Prints the out-of-memory message and ends the run with status 1.
[[noreturn]] void faltaMemoria();
