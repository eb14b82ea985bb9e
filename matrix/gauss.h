#pragma once

#include "matrix/matr.h"

// First row r in desde..hasta whose entry in column col is non-zero; -1 if none.
int posNoNulo(Matr A, int col, int desde, int hasta);

// Scales row i so that entry (i, j) is 1 and clears column j elsewhere.
// 0, with a message, when i, j or the pivot is unfit; A is then unchanged.
int pivoteo(int i, int j, Matr A, int m, int n);

// Reduced row-echelon form, in place (entries not brought to lowest terms).
void erf(Matr A, int m, int n);

// 1: A now holds its inverse. 0: A is singular and unchanged.
int inversa(Matr A, int a);
