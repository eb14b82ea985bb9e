#pragma once

#include "matrix/matr.h"

// The menu's codes; the last two are not listed.
inline constexpr int CODIGO_DESHACER = -1;
inline constexpr int CODIGO_SALIR = 0;
inline constexpr int CODIGO_MULTIPLICA = 1;
inline constexpr int CODIGO_SUMA = 2;
inline constexpr int CODIGO_INTERCAMBIA = 3;
inline constexpr int CODIGO_REDUCIDA = 100;
inline constexpr int CODIGO_INVERSA = 200;

// Shows the menu until a code is accepted.
int menu1();

// The row-operation loop on the working matrix A (m x n, m and n >= 1),
// with B of the same shape as the one-level undo store.
void todo(Matr A, int m, int n, Matr B);
