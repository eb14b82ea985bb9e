#pragma once

#include "matrix/con_fracciones.h"

// The integer road of the reduction (fraction-free Gauss-Jordan): a matrix
// whose entries are integers, or each row of which can be brought to
// integers, is kept so over one common denominator. It gives the values and
// reports of the road of fractions, and leaves a step to it at the first
// row where it cannot show that it would.

enum class FinDelCamino {
    noTomado,  // A is unchanged: the road could not take it
    dejado,    // A is back in normal form; the road of fractions goes on from hasta
    terminado, // A is reduced, every entry in normal form
};

// The road is taken only for entries in normal form and within ENT_MAX, and
// not when a row's least common multiple of denominators, or its entries
// times it, would pass ENT_MAX, or when its scratch cannot be had.
FinDelCamino erfSinFracciones(Matr A, int m, int n, Entradas entradas, Avance& hasta);
