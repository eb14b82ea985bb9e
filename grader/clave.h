#pragma once

#include "grader/meta.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corrector {

// A class's key, clave.csv as opfilas-ejercicio writes it: one record per
// exercise, its columns found by their names (a key with more of them, or
// in another order, reads the same). Read as a spreadsheet may save it
// again too: with a UTF-8 byte-order mark, ';' between fields, LF alone.

struct Clave {
    std::vector<std::string> archivos; // each exercise's data file, in the key's order
    std::optional<Meta> meta;          // the goal, when the key says it: one for the class
    std::string error;                 // why the text is no key, in words; empty when it is
};

Clave leeClave(std::string_view texto);

// A file's name alone, as a key names a data file: no folder in it, so that
// it is looked for in the exercise's own folder and nowhere else.
bool esNombreSolo(std::string_view nombre);

} // namespace corrector
