#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 text as the table and the answers' reader need it.

// The code point that starts at texto[k] and the bytes it takes; largo 0
// when no well-formed sequence starts there.
struct Punto {
    char32_t valor;
    std::size_t largo;
};
Punto puntoEn(std::string_view texto, std::size_t k);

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

// The code point appended as UTF-8.
void anadeUtf8(std::string& texto, char32_t punto);

// UTF-16 (after its mark) to UTF-8; nothing when a unit is cut or a
// surrogate is unpaired.
std::optional<std::string> deUtf16(std::string_view bytes, bool bigEndian);

// Well-formed UTF-8 back to UTF-16, so that text read by deUtf16 gets its
// bytes again.
std::string aUtf16(std::string_view texto, bool bigEndian);
