#pragma once

#include "metas/fraccion.h"

namespace generador {

// What the search asks of a candidate matrix and of its reduced form; the
// goals themselves are checked by the exercise's vocabulary.

bool hayFilaNula(const Tabla& t);
bool hayColumnaNula(const Tabla& t);
bool hayFilasRepetidas(const Tabla& t);

// The rank a reduced row-echelon form shows.
int rangoDe(const Tabla& reducida);

// The columns of the leading entries of an echelon form, left to right.
std::vector<int> columnasPivote(const Tabla& escalonada);

} // namespace generador
