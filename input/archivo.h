#pragma once

#include "matrix/matr.h"

#include <cstdio>

// The most characters of a data file's token that are kept: a longer one is
// cut to them.
inline constexpr int LARGO_TOKEN = 30;

// Shows the user the layout of a data file.
void escrAviso();

// Next token of the file: a run of bytes other than space, newline, comma and
// end of file (byte 255 counts as the end of file). At most N bytes kept.
// 1: read whole; -1: longer, cut to N; 0: no token left; -2: N < 1.
int subcd1_deArch(std::FILE* archivo, char* token, int N);

// The file's first two tokens, the number of rows and of columns, each read
// as a dimension (as atoi reads it, but 0 for a value beyond int).
void leeDimensiones(std::FILE* archivo, int& m, int& n);

// The m x n entries, row by row. 0, after its message, at the first token
// that is not a rational.
int lectMatr(std::FILE* archivo, Matr A, int m, int n);
