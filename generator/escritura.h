#pragma once

#include "generator/textos.h"

#include <string>
#include <vector>

namespace generador {

// The teacher's folder: refused when it exists and holds anything (or is
// not a folder), so that nothing of an earlier class is ever overwritten.
// A message, or empty when the folder may be used.
std::string carpetaRechazada(const std::string& carpeta);

// Every file written under carpeta, the folders made as needed. When one
// cannot be written, what this call made is taken away again and the
// message says why; empty when all was written.
std::string escribe(const std::string& carpeta, const std::vector<Archivo>& archivos);

} // namespace generador
