#pragma once

#include "matrix/matr.h"

#include <cstdio>

// Shows the user the layout of a data file.
void escrAviso();

// Next token of the file: a run of bytes other than space, newline, comma and
// end of file (byte 255 counts as the end of file). At most N bytes kept.
// 1: read whole; -1: longer, cut to N; 0: no token left; -2: N < 1.
int subcd1_deArch(std::FILE* archivo, char* token, int N);

// The m x n entries, row by row. 0, after its message, at the first token
// that is not a rational.
int lectMatr(std::FILE* archivo, Matr A, int m, int n);
