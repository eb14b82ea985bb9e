#pragma once

#include "metas/meta.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class's key, clave.csv, written by opfilas-ejercicio and read by the
// grader: one record per exercise (RFC 4180: CRLF, fields quoted when
// needed), its columns found by their names (a key with more of them, or
// in another order, reads the same). Read as a spreadsheet may save it
// again too: with a UTF-8 byte-order mark, ';' between fields, LF alone.

struct EjercicioDeClave {
    int variante = 0;
    std::string archivo;    // its data file's name
    std::uint64_t semilla = 0;
    int generador = 0;      // the generator's version
    Meta meta = Meta::reducida;
    std::string matriz;     // in one line
    // Whose it is, when written from a platform's sheet: the participant's
    // number there, and their name as the sheet gives it. Empty for none.
    std::string participante;
    std::string nombre;
};

std::string claveEnCsv(const std::vector<EjercicioDeClave>& ejercicios);

struct Clave {
    std::vector<std::string> archivos; // each exercise's data file, in the key's order
    std::optional<Meta> meta;          // the goal, when the key says it: one for the class
    // Each exercise's participant and name, in the same order; empty
    // where the key names none (every exercise of an older key).
    std::vector<std::string> participantes, nombres;
    std::string error;                 // why the text is no key, in words; empty when it is
};

Clave leeClave(std::string_view texto);

// A file's name alone, as a key names a data file: no folder in it, so that
// it is looked for in the exercise's own folder and nowhere else.
bool esNombreSolo(std::string_view nombre);
