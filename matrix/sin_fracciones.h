#pragma once

#include "matrix/matr.h"
#include "matrix/reduccion.h"

// The integer road of the reduction (fraction-free Gauss-Jordan): a matrix
// whose entries are integers, or each row of which can be brought to
// integers, is kept so over one common denominator. It gives the values and
// reports of the road of fractions, and leaves a step to it at the first
// row where it cannot show that it would.

enum class FinDelCamino {
    noTomado,  // the road could not take A, which is as it was
    dejado,    // the road of fractions is to go on from hasta
    terminado, // the road reduced A to the end
};

struct RecorridoEntero {
    FinDelCamino fin = FinDelCamino::noTomado;
    Avance hasta;
};

// This road as far as it goes, in place, entradas being what
// formaDeLasEntradas says of A: where it ended. It is taken only for
// entries in normal form and within ENT_MAX, and not when a row's least
// common multiple of denominators, or its entries times it, would pass
// ENT_MAX, or when its scratch cannot be had. Where it leaves A, every entry
// is in normal form and within ENT_MAX.
RecorridoEntero caminoEntero(Matr A, int m, int n, Entradas entradas);
