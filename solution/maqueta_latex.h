#pragma once

#include "solution/recorrido.h"

namespace solucion {

// The chain of the LaTeX document laid out in lines: in the largest type in
// which every piece fits the page, three matrices a line at most; in the
// smallest type, each line scaled down to the page where TeX finds it wider
// (graphicx), so that no line is wider or taller than the page.

// Whether the document needs AJUSTE in its preamble.
bool hayQueAjustar(const Cadena& cadena, const Opciones& opciones);

// graphicx and the command that scales a line down to the page.
extern const char* const AJUSTE;

// The pieces of partes's chain (it must have one) in lines.
std::string maquetada(const Partes& partes, const Opciones& opciones);

} // namespace solucion
