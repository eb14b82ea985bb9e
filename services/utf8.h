#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text as the table and the answers' reader need it.

// Well formed: no overlong form, no surrogate, nothing past U+10FFFF.
bool esUtf8(std::string_view texto);

// The code points of well-formed text.
std::size_t puntosDeCodigo(std::string_view texto);

// The columns a terminal gives well-formed text: a combining mark or a
// zero-width character takes none, an East Asian wide or fullwidth one two,
// every other one.
std::size_t anchoEnPantalla(std::string_view texto);

// The text with each byte that is not well-formed UTF-8, and each control
// character (C0, DEL and C1: a newline in a file's name), as the
// replacement (U+FFFD unless said): one line of a table stays one line.
std::string legible(std::string_view texto, std::string_view reemplazo = "\xEF\xBF\xBD");
