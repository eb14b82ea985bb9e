#pragma once

#include "notation/notacion.h"
#include "solution/cadena.h"

namespace solucion {

// Widths in points, at the 10 pt of the document's body, of what a line of
// the chain holds, as TeX sets it near enough to choose the lines and the
// size of the type (Computer Modern's own widths; every column separation
// scaled with the type).

double anchoDeMatriz(const Matriz& a, int barra);

// The height of a matrix, its rows as far apart as with fractions.
double altoDeMatriz(const Matriz& a);

// An arrow with its label, the spaces beside it included.
double anchoDeFlecha(const Eslabon& eslabon, const Notacion& notacion);

} // namespace solucion
