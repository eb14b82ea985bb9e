#pragma once

#include "matrix/matr.h"

// XMasAlfaY for rows whose every entry is in normal form (as printing and
// the reduction leave them): the same values and reports, but the entries
// stay in normal form, so that adding zero to one is no work.
void XMasAlfaYNormal(rac* X, rac alfa, const rac* Y, int n);

// The same when also every numerator and denominator is within ENT_MAX:
// then adding zero is no work at all, and only the columns listed (Y's
// non-zero entries; all n when columnas is nullptr) are visited. The result
// tells whether X's entries are all still within ENT_MAX.
bool XMasAlfaYNormalDentro(rac* X, rac alfa, const rac* Y, int n, const int* columnas, int cuantas);
