#pragma once

#include "grader/corregido.h"

#include <string>

namespace corrector {

// Who handed a file in, as the command and the page both name it: the name
// and number a platform's download gives (campus/alumno.h), else the first
// folder under the one given; and whether it came from the platform's text
// box, whose page's lines are the answers.
struct Procedencia {
    Corregido corregido; // its verdict still to be given
    bool textoEnLinea = false;
};

Procedencia procedenciaDe(const std::string& archivo, const std::string& carpeta);

} // namespace corrector
