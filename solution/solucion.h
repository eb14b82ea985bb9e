#pragma once

#include "notation/notacion.h"
#include "runner/registro.h"

#include <string>

namespace solucion {

// The worked solution of a session: the chain of matrices that stands at its
// end, each operation over its arrow, in one of three formats. Each writer
// only makes text from a Historia (no input, no output), so that the
// terminal command and the page give the same bytes.

// How a course writes it.
struct Opciones {
    Notacion notacion; // its letter: ASCII letters only
    int barra = 0;     // the bar of an augmented matrix before its last barra columns (0: none)
    bool agrupa = false; // the additions from one row that clear one column over one arrow
};

// A document for pdflatex that needs amsmath alone.
std::string solucionEnLatex(const Historia& hist, const Opciones& opciones = {});

// The same for notes apps: each matrix a $$ block, each operation a line.
std::string solucionEnMarkdown(const Historia& hist, const Opciones& opciones = {});

// The same in plain text, each matrix aligned as the program aligns it.
std::string solucionEnTexto(const Historia& hist, const Opciones& opciones = {});

} // namespace solucion
