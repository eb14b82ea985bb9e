#pragma once

#include "notation/notacion.h"
#include "solution/cadena.h"
#include "solution/sistema.h"

#include <string>

namespace solucion {

// The pieces of LaTeX math that the LaTeX document and the Markdown share.

// A matrix: pmatrix, each fraction as \frac; with a bar before its last
// barra columns (0: none), an array between \left( and \right).
std::string matrizEnLatex(const Matriz& a, int barra);

// What an arrow carries: the step, the additions stacked with \substack,
// or the name of code 100 or 200 as text.
std::string rotuloEnLatex(const Eslabon& eslabon, const Notacion& notacion);

// A step in inline math, for a sentence: "$F_1 \\to 2F_1$" ("" for codes
// 100 and 200).
std::string operacionEnLatex(const Paso& paso, const Notacion& notacion);

// The system's sentence in inline math.
extern const EstiloDeSistema SISTEMA_EN_LATEX;

} // namespace solucion
