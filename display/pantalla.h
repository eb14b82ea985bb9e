#pragma once

#include "matrix/matr.h"

int maxi(int a, int b);

// Characters printed for a (decimal, minus sign included) and for r as
// escrRac prints it.
int numColEnt(int a);
int numColRac(rac r);

// anchos[j] := the widest printed entry of column j (-1 when m is 0).
void maxColCol(Matr A, int m, int n, int* anchos);

// r right-aligned in a field of the given width; a wider r is printed whole.
// escrMatr lays each row out in memory with the same fields and writes it
// at once, and prints through this only when there is no room for the row.
void escrRacN(rac& r, int ancho);

// Normalises every entry in place, then prints one line per row, each entry
// in a field two wider than its column. Always 1.
int escrMatr(Matr A, int m, int n);
