#pragma once

#include "campus/hoja.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace campus {

// What one participant's row gets.
struct Calificacion {
    std::size_t registro; // the participant's, as participantesDe gives it
    // The share of the maximum, logradas of total (1 to 10000); none leaves
    // the grade as the sheet had it.
    struct Parte {
        int logradas, total;
    };
    std::optional<Parte> parte;
    // Moodle's feedback, as plain text: written as the HTML Moodle keeps it
    // in, after "opfilas: ", and after the teacher's comment in the sheet
    // if it has one (what an earlier run wrote is replaced); none leaves it.
    std::optional<std::string> comentario;
};

// The sheet again, byte for byte, but for the cells filled: the grade in the
// sheet's scale and notation and, where the sheet has the column, the
// comment; each quoted as the cell it replaces was, or where it must be.
// Rows and columns, their order, the separator, the quoting of every other
// cell, the line ends, the encoding and its mark are as they came.
std::string hojaRellena(const Hoja& hoja, const std::vector<Calificacion>& calificaciones);

} // namespace campus
