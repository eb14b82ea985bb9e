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
