#pragma once

// What the two roads of the reduction share: what a step may take for
// granted about the entries, and a reduction under way, which one road
// hands over to the other.

// What the steps may take for granted about the entries.
enum class Entradas {
    cualesquiera,   // any form: the plain row operations, through pivoteo
    normales,       // all in normal form: kept so, adding zero is no work
    normalesDentro, // and within ENT_MAX: additions of zero skipped
    enteras,        // and all integers: the integer road's common case
};

// A reduction under way: the next pivot row i and column j, and the row
// from which the pivot step at (i, j) is still to clear its column, when
// that step was left half done (its pivot row scaled, the rows before fila
// cleared); fila is -1 when no step is half done.
struct Avance {
    int i = 0, j = 0, fila = -1;
};
