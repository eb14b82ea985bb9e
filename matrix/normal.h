#pragma once

#include "matrix/matr.h"

// For the reduction, which works on matrices whose every entry is in normal
// form (as printing leaves them): the same values and reports as XMasAlfaY,
// but entries stay in normal form, so adding zero to one is no work. When
// also every numerator and denominator is within ENT_MAX (todasDentro),
// additions of zero are skipped altogether; the result then tells whether
// the row's entries still are all within.
bool XMasAlfaYNormal(rac* X, rac alfa, const rac* Y, int n, bool todasDentro);

// Every entry in normal form: den > 0, lowest terms, zero as 0/1.
bool enFormaNormal(Matr A, int m, int n);

// Every numerator and denominator within ENT_MAX.
bool entradasDentro(Matr A, int m, int n);
