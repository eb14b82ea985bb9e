#pragma once

#include "matrix/matr.h"
#include "matrix/reduccion.h"

// The road of fractions of the reduction: Gauss-Jordan as it is written,
// column by column, one pivot step at a time, every entry through the row
// operations.

// Reduced row-echelon form by this road alone, in place.
void erfConFracciones(Matr A, int m, int n);

// The same from where desde says, the entries as entradas says: how the
// integer road hands over a reduction it leaves.
void erfConFraccionesDesde(Matr A, int m, int n, Avance desde, Entradas entradas);

// One pass over the entries: the most the steps may take for granted.
Entradas formaDeLasEntradas(Matr A, int m, int n);
