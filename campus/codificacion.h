#pragma once

#include <string>
#include <string_view>

namespace campus {

// A sheet's text, read in the encoding it came in so that it can be written
// back in it: UTF-8 (with a byte-order mark, as Moodle and Excel's "CSV
// UTF-8" write it, or without), UTF-16 with its mark (Excel's "Unicode
// text"), and otherwise Windows-1252, what Excel in Spanish saves as "CSV
// (delimitado por comas)". Each of these reads back to its own bytes.

enum class Codificacion { utf8, utf16le, utf16be, windows1252 };

struct Texto {
    Codificacion codificacion = Codificacion::utf8;
    std::string marca; // the byte-order mark as it came; empty for none
    std::string texto; // as UTF-8
    std::string error; // why the bytes are no text; empty when they are
};

Texto textoDe(std::string_view bytes);

// UTF-8 text in the encoding, its mark not included; a character that
// Windows-1252 lacks becomes '?'.
std::string enCodificacion(Codificacion codificacion, std::string_view texto);

} // namespace campus
