#pragma once

#include "grader/corregido.h"

#include <map>
#include <string>
#include <vector>

namespace corrector {

// Whose each exercise of a class is, as the key written from a platform's
// sheet says: the participant's number and name, by the exercise's rótulo.
struct Dueno {
    std::string participante;
    std::string nombre;
};
using Duenos = std::map<std::string, Dueno>;

// Given the sheet: a participant's file graded on an exercise the key gives
// to another participant is incorrect, for that reason first ("ejercicio de
// otro participante: Ana García"), with no share of the goal. A file of no
// known participant, or on an exercise of nobody, stays as it was.
void juzgaDuenos(std::vector<Corregido>& resultados, const Duenos& duenos);

// What is said of the files together once each is graded, respuestas
// beside them (grader/copias.h): sorted, copies noted, and whose exercise
// each solved, by the sheet's participants when the key names them, else
// in a class only noted when students share one.
void juzgaJuntos(std::vector<Corregido>& resultados, std::vector<std::string>& respuestas, const Duenos& duenos,
                 bool conHoja, bool clase);

} // namespace corrector
