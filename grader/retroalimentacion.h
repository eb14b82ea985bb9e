#pragma once

#include "grader/corregido.h"
#include "services/escritura.h"
#include "solution/cadena.h"
#include "solution/solucion.h"

#include <map>
#include <string>
#include <vector>

namespace corrector {

// The feedback a class gets back: for each student, a folder named as the
// platform's download named their best file's submission (Moodle's
// "Nombre_12345_assignsubmission_file", Canvas's file), else as their
// folder or file, holding opfilas.html: the worked solution of the best
// file, its own chain of matrices with each operation over its arrow, under
// the verdicts and notes of each file; a best file with no chain (no
// matrix, not a session at all, or too long to write) gets the verdicts
// and its steps alone, or their count past solucion::PASOS_MAXIMOS.
// Zipped, the folder is what Moodle's "upload multiple feedback files in a
// zip" takes. The page is one file, with no script and nothing fetched,
// readable on a phone.

// The chain of each file whose session had its matrix, by the file's path.
using Cadenas = std::map<std::string, solucion::Cadena>;

std::vector<ArchivoNuevo> retroalimentacion(const std::vector<Corregido>& resultados, bool parcial,
                                            const Cadenas& cadenas = {}, const solucion::Opciones& opciones = {});

} // namespace corrector
