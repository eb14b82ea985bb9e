#pragma once

#include "matrix/matr.h"

// Start-up prompts. Each asks again, after the bell, until the answer is
// acceptable; the end of input ends the run.

// The first typed integer v with lo <= v <= hi.
int lectEnt(const char* etiqueta, int lo, int hi);

// 1 or 0; an empty answer chooses 1.
int lect_1_0(const char* etiqueta1, const char* etiqueta0);

// Every entry of the m x n matrix, row by row; always 1.
int lectMatr(Matr A, int m, int n);

// How many times the start-up prompts have rung the bell, each for an
// answer refused: whoever tells the session's story counts them.
long campanadas();
