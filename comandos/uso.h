#pragma once

#include "comandos/opciones.h"

#include <string>
#include <vector>

namespace comandos {

// The options of the table and those every command has, one to a line
// ("  --filas M   help"), their help in one column, a help of several lines
// under itself.
std::string opcionesEnUso(const std::vector<Opcion>& tabla);

} // namespace comandos
