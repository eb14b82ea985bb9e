#pragma once

#include <string>
#include <vector>

// Files a command writes for the teacher (a class's exercises, a class's
// feedback), all in one folder.

struct ArchivoNuevo {
    std::string ruta; // below the folder, with '/' between folders
    std::string bytes;
};

// The teacher's folder: refused when it exists and holds anything (or is
// not a folder), so that nothing of an earlier class is ever overwritten.
// A message, or empty when the folder may be used.
std::string carpetaRechazada(const std::string& carpeta);

// Every file written under carpeta, the folders made as needed. When one
// cannot be written, what this call made is taken away again and the
// message says why; empty when all was written.
std::string escribeArchivos(const std::string& carpeta, const std::vector<ArchivoNuevo>& archivos);
