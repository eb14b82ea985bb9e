#pragma once

#include "grader/corregido.h"

#include <string>
#include <vector>

namespace corrector {

// The results as an aligned table in UTF-8, one line per answers file in
// the order given, columns aligned by the width a terminal gives them (a
// combining accent none, a CJK character two); then a summary line; with
// detalle, then each file's steps, numbered, one a line. Files from a
// platform's download add "participante" after "alumno"; for a class,
// porEjercicio adds "ejercicio" after them: the exercise each file was
// graded on.
std::string tablaEnTexto(const std::vector<Corregido>& resultados, bool detalle, bool porEjercicio = false);

} // namespace corrector
