#pragma once

#include "grader/corregido.h"
#include "services/escritura.h"

#include <vector>

namespace corrector {

// The feedback a class gets back: for each student, a folder named as the
// platform's download named their best file's submission (Moodle's
// "Nombre_12345_assignsubmission_file", Canvas's file), else as their
// folder or file, holding opfilas.html: each file's verdict and notes and
// its steps, the best first. Zipped, the folder is what Moodle's "upload
// multiple feedback files in a zip" takes. The page is one file, with no
// script and nothing fetched, readable on a phone.
std::vector<ArchivoNuevo> retroalimentacion(const std::vector<Corregido>& resultados, bool parcial);

} // namespace corrector
