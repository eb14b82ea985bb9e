#pragma once

#include "grader/califica.h"

#include <string>
#include <vector>

namespace corrector {

// One answers file graded, named by its path and the folder it came in:
// no student's name is asked for or made up.
struct Corregido {
    std::string archivo; // its path, '/' between folders
    std::string alumno;  // the first folder under the one given; empty for none
    Veredicto veredicto;
    std::string ejercicio = {}; // in a class, the exercise it was graded on (its rótulo); empty for none
};

// By student, then by file.
void ordena(std::vector<Corregido>& resultados);

struct Recuento {
    int correctos = 0, incorrectos = 0, errores = 0;
};

Recuento recuentoDe(const std::vector<Corregido>& resultados);

// "Total: 3 archivos; correcto: 1, incorrecto: 1, error: 1"
std::string resumenDe(const Recuento& recuento);

// The notes of a verdict on one line, "; " between them.
std::string notasEnLinea(const Veredicto& veredicto);

} // namespace corrector
