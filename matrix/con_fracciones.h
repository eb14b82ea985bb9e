#pragma once

#include "matrix/matr.h"

// The road of fractions of the reduction: Gauss-Jordan as it is written,
// column by column, one pivot step at a time, every entry through the row
// operations. It can take up a reduction that the integer road left.

// What the steps may take for granted about the entries.
enum class Entradas {
    cualesquiera,   // any form: the plain row operations, through pivoteo
    normales,       // all in normal form: kept so, adding zero is no work
    normalesDentro, // and within ENT_MAX: additions of zero skipped
    enteras,        // and all integers: the integer road's common case
};

// One pass over the entries: the most the steps may take for granted.
Entradas formaDeLasEntradas(Matr A, int m, int n);

// A reduction under way: the next pivot row i and column j, and the row
// from which the pivot step at (i, j) is still to clear its column, when
// that step was left half done (its pivot row scaled, the rows before fila
// cleared); fila is -1 when no step is half done.
struct Avance {
    int i = 0, j = 0, fila = -1;
};

// Reduced row-echelon form from where desde says; entries as entradas says.
void erfConFracciones(Matr A, int m, int n, Avance desde, Entradas entradas);
