#pragma once

#include "matrix/matr.h"

// For the reduction, which works on matrices whose every entry is in normal
// form (as printing leaves them): the same values and reports as XMasAlfaY,
// but entries stay in normal form, so adding zero to one is no work at all.
void XMasAlfaYNormal(rac* X, rac alfa, const rac* Y, int n);

// Every entry in normal form: den > 0, lowest terms, zero as 0/1.
bool enFormaNormal(Matr A, int m, int n);
