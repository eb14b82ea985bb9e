#pragma once

#include "generator/fraccion.h"

namespace generador {

// The four goals of an exercise, as the grader names them.
enum class Objetivo { reducida, escalonada, triangular, identidad };

// Zero rows at the bottom, each leading entry right of the one above.
bool esEscalonada(const Tabla& t);
// Echelon, every leading entry 1 and alone in its column.
bool esReducida(const Tabla& t);
// Nothing below the diagonal.
bool esTriangular(const Tabla& t);
bool esIdentidad(const Tabla& t);
bool tieneLaForma(const Tabla& t, Objetivo objetivo);

bool hayFilaNula(const Tabla& t);
bool hayColumnaNula(const Tabla& t);
bool hayFilasRepetidas(const Tabla& t);

// The rank a reduced row-echelon form shows.
int rangoDe(const Tabla& reducida);

// The columns of the leading entries of an echelon form, left to right.
std::vector<int> columnasPivote(const Tabla& escalonada);

} // namespace generador
