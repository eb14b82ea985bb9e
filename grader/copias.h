#pragma once

#include "grader/corregido.h"

#include <string>
#include <vector>

namespace corrector {

// Two students' files whose answers are the same, once decoded and with
// their line ends alike (a last line with or without one), each get a
// note naming the other ("mismas respuestas que «Beto/r.txt»"); the
// verdicts stay as they are, the teacher decides. respuestas goes with
// resultados, one text each, empty for a file with none; one student's own
// files are no copy of each other.
void anotaCopias(std::vector<Corregido>& resultados, const std::vector<std::string>& respuestas);

// Files of two students graded on the same exercise of a class, each with
// a note naming the others ("mismo ejercicio que «Beto/r.txt»"): without
// a sheet that says whose each exercise is, the teacher decides.
void anotaMismoEjercicio(std::vector<Corregido>& resultados);

} // namespace corrector
