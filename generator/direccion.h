#pragma once

#include "metas/meta.h"

#include <string>

namespace generador {

// The page's address that opens an exercise, relative to its index.html:
// the goal, the data file of its working folder and, for a system, its
// solution shown once the goal is met.
std::string direccionDeLaPagina(Meta meta, const std::string& archivo, bool sistema);

// A value in an address's fragment: every byte but RFC 3986's unreserved
// characters as %XX, so that & = # and blanks in it keep their meaning.
std::string enLaDireccion(const std::string& valor);

} // namespace generador
