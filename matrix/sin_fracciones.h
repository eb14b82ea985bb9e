#pragma once

#include "matrix/matr.h"
#include "matrix/reduccion.h"

// The integer road of the reduction (fraction-free Gauss-Jordan): a matrix
// whose entries are integers, or each row of which can be brought to
// integers, is kept so over one common denominator. It gives the values and
// reports of the road of fractions, and hands a step over to it at the
// first row where it cannot show that it would.

// Reduced row-echelon form, in place: this road as far as it goes, the
// road of fractions from there. The road is taken only for entries in
// normal form and within ENT_MAX, and not when a row's least common
// multiple of denominators, or its entries times it, would pass ENT_MAX, or
// when its scratch cannot be had.
void erfSinFracciones(Matr A, int m, int n);

enum class FinDelCamino {
    noTomado,  // the road could not take A: the road of fractions took all of it
    dejado,    // the road of fractions went on from hasta
    terminado, // the road reduced A to the end
};

// How the last reduction by this road ended, kept before the road of
// fractions goes on (which may end the run): the run never reads it; the
// tests do, to see where each case leaves the road.
struct RecorridoEntero {
    FinDelCamino fin = FinDelCamino::noTomado;
    Avance hasta;
};
RecorridoEntero ultimoRecorridoEntero();
