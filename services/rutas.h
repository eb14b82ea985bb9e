#pragma once

#include <filesystem>
#include <string>

// Paths from and to UTF-8 text, the commands' own encoding of names. A
// narrow string alone would be read in the ANSI code page on Windows (whose
// names are UTF-16), and lose what that page lacks; elsewhere the bytes
// stay as they are.

std::filesystem::path rutaDeUtf8(const std::string& texto);

// The path as the system writes it, its separators included.
std::string utf8DeRuta(const std::filesystem::path& ruta);

// The path with '/' between its folders on every system, as tables show it.
std::string utf8GenericoDeRuta(const std::filesystem::path& ruta);

struct ArchivoLeido {
    std::string bytes;
    std::string error; // why the file could not be read; empty when it was
};

// The file's bytes, at most limite + 1 of them: enough to tell one that is
// too large.
ArchivoLeido leeArchivo(const std::filesystem::path& ruta, std::size_t limite);
