#pragma once

#include "grader/corregido.h"

#include <string>
#include <vector>

namespace corrector {

// The results as CSV (RFC 4180: CRLF after each record, a field quoted
// when it holds the separator, a quote or a line break, its quotes
// doubled), the header first: archivo, veredicto, alumno, pasos, meta_en,
// progreso, columnas, deshaceres, rechazos, notas, and with detalle
// operaciones (the steps, one a line within the field); files from a
// platform's download add participante after alumno, and for a class,
// porEjercicio adds ejercicio after them. Numbers as numbers, empty where
// there are none.
//
// For Excel: ';' between fields, a UTF-8 byte-order mark first, and a text
// that a spreadsheet would take for a formula (=, +, -, @ first) led by an
// apostrophe, since a folder's name comes from whoever made it.
enum class Dialecto { rfc4180, excel };

std::string tablaEnCsv(const std::vector<Corregido>& resultados, Dialecto dialecto, bool detalle,
                       bool porEjercicio = false);

} // namespace corrector
