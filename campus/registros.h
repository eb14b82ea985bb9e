#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace campus {

// The records of CSV text, each field with where its bytes are, so that a
// field can be replaced and everything else left as it came. Read as
// RFC 4180 and as Python's csv module reads it: a field in double quotes
// may hold the separator, quotes doubled and line breaks; a record ends at
// CRLF, LF or CR; a last record without its line end is a record.

struct Campo {
    std::size_t inicio, fin; // its bytes, quotes included
    std::string valor;       // its text, unquoted
    bool entrecomillado;
};

struct Registro {
    std::vector<Campo> campos;
    std::size_t fin; // where its line end (if any) starts
};

std::vector<Registro> registrosDe(std::string_view texto, char separador);

// Only the first record: enough to tell which separator makes a sheet.
Registro primerRegistro(std::string_view texto, char separador);

// A cell's text without the spaces and tabs around it.
std::string_view recortado(std::string_view texto);

// A field as written among the others: in quotes when it holds the
// separator, a quote or a line break, or when the field it replaces had
// them, its quotes doubled.
std::string campoEscrito(std::string_view valor, char separador, bool entrecomillado);

} // namespace campus
