#pragma once

#include "metas/fraccion.h"
#include "metas/meta.h"

// The one strategy toward a goal, what a student does by hand with codes 1,
// 2 and 3: the generator's reference solutions and the hints follow it.
// Gauss-Jordan for the reduced form and the identity, forward elimination
// (no division, the column cleared below only) for the echelon and the
// triangular forms. Column by column: a zero pivot swapped for the best
// entry below (a 1, else the smallest integer, else the first one); in
// Gauss-Jordan a 1 from below swapped up rather than dividing, the rows
// that an integer pivot divides cleared first, so that integers stay while
// they can. The step is read from the matrix alone: following it from any
// matrix is the same road as the whole solution from the start.

// One row operation as the program's menu takes it; rows counted from 0.
struct Operacion {
    int codigo;  // CODIGO_MULTIPLICA: fila i por c; CODIGO_SUMA: fila i + c * fila j;
                 // CODIGO_INTERCAMBIA: filas i y j
    int i;
    int j;       // CODIGO_SUMA and CODIGO_INTERCAMBIA
    Fraccion c;  // CODIGO_MULTIPLICA and CODIGO_SUMA
};

// Why the step.
enum class Motivo {
    subePivote,    // a non-zero entry swapped up to a zero pivot
    subeUno,       // a 1 swapped up in place of a pivot that is not 1
    hacePivoteUno, // the pivot's row divided by it
    anulaBajo,     // an entry below the pivot cleared
    anulaSobre,    // an entry above the pivot cleared
};

struct Siguiente {
    enum class Estado {
        paso,         // the step below
        cumplida,     // the matrix meets the goal
        inalcanzable, // no row operation brings it nearer (the identity of a singular matrix)
        desborda,     // the step's constant leaves 64-bit fractions
    };
    Estado estado = Estado::cumplida;
    Operacion paso = {0, 0, 0, {}};
    Motivo motivo = Motivo::subePivote;
    int fila = 0, columna = 0; // the entry it works on, from 0
};

bool porGaussJordan(Meta meta);

Siguiente siguientePaso(const Tabla& t, Meta meta);

// The step applied to t; false when it leaves 64-bit fractions.
bool aplica(const Operacion& paso, Tabla& t);
