#pragma once

#include "matrix/matr.h"

// Shows the menu until a code is accepted: -1, 0, 1, 2, 3, or the unlisted
// 100 (reduced form) and 200 (inverse).
int menu1();

// The row-operation loop on the working matrix A (m x n, m and n >= 1),
// with B of the same shape as the one-level undo store.
void todo(Matr A, int m, int n, Matr B);
