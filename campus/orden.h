#pragma once

#include <string>
#include <string_view>

namespace campus {

// A key that sorts names as a Spanish reader does, by comparing the keys'
// bytes: accents and case do not reorder (Álvaro, beto, Óscar, Zoe), ñ comes
// after n, and a space before any letter (Ana Zoe, Anabel). Only names equal
// but for accents, then case, then bytes, are told apart after that, so the
// order is total. Accents written as combining marks (as macOS names
// files) sort as the letters they make.
std::string claveDeOrden(std::string_view nombre);

} // namespace campus
