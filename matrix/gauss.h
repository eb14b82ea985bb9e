#pragma once

#include "matrix/matr.h"

// Reduced row-echelon form, in place, by the integer road where it can be
// taken and the road of fractions for the rest. Entries all in normal form
// stay so; others may be left unreduced.
void erf(Matr A, int m, int n);

// The integer road as a whole road, by name: as far as it goes, and the road
// of fractions from where it left. It is the one erf takes; the road of
// fractions alone is erfConFracciones.
void erfSinFracciones(Matr A, int m, int n);

// 1: A now holds its inverse. 0: A is singular and unchanged.
int inversa(Matr A, int a);
