#pragma once

#include "metas/fraccion.h"

namespace generador {

// What a candidate matrix shows, for the search: the goals' own checks are
// the exercise's vocabulary's.

bool hayFilaNula(const Tabla& t);
bool hayColumnaNula(const Tabla& t);
bool hayFilasRepetidas(const Tabla& t);

// The rank a reduced row-echelon form shows.
int rangoDe(const Tabla& reducida);

// The columns of the leading entries of an echelon form, left to right.
std::vector<int> columnasPivote(const Tabla& escalonada);

} // namespace generador
