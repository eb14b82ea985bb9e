#pragma once

#include "matrix/matr.h"

// The search for a pivot and the pivot step of Gauss-Jordan, below both
// roads of the reduction.

// First row r in desde..hasta whose entry in column col is non-zero; -1 if none.
int posNoNulo(Matr A, int col, int desde, int hasta);

// Scales row i so that entry (i, j) is 1 and clears column j elsewhere.
// 0, with a message, when i, j or the pivot is unfit; A is then unchanged.
int pivoteo(int i, int j, Matr A, int m, int n);
