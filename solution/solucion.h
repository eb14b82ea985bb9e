#pragma once

#include "notation/notacion.h"
#include "metas/meta.h"
#include "solution/cadena.h"

#include <optional>
#include <string>
#include <vector>

namespace solucion {

// The worked solution of a session: the chain of matrices that stands at its
// end, each operation over its arrow, in one of four formats. Each writer
// only makes text from a Historia, or from the chain of a session as it
// left it (cadenaDe(hist, false), or an Encadenado), with no input and no
// output, so that the terminal command and the page give the same bytes.

// How a course writes it.
struct Opciones {
    Notacion notacion; // its letter: ASCII letters only
    int barra = 0;     // the bar of an augmented matrix before its last barra columns (0: none)
    bool agrupa = false; // the additions from one row that clear one column over one arrow
    bool sistema = false; // the matrix an augmented system: the chain ends with what it says
    std::optional<Meta> meta; // the goal named in the title, and whether the session met it
};

// A document for pdflatex that needs amsmath alone (and graphicx, part of
// every LaTeX, when a line must be scaled down to the page).
std::string solucionEnLatex(const Historia& hist, const Opciones& opciones = {});
std::string solucionEnLatex(Cadena cadena, const Opciones& opciones = {});

// The most rows or columns of a matrix in LaTeX: a larger one fits no page
// legibly, nor TeX's memory, and its document is not written.
inline constexpr int LADO_MAXIMO_LATEX = 50;
bool cabeEnLatex(const Cadena& cadena);

// The same for notes apps: each matrix a $$ block, each operation a line.
std::string solucionEnMarkdown(const Historia& hist, const Opciones& opciones = {});
std::string solucionEnMarkdown(Cadena cadena, const Opciones& opciones = {});

// The same in plain text, each matrix aligned as the program aligns it.
std::string solucionEnTexto(const Historia& hist, const Opciones& opciones = {});
std::string solucionEnTexto(Cadena cadena, const Opciones& opciones = {});

// The same as one page of HTML for any browser, a phone's included: no
// script and no request, its style inline, each fraction stacked with its
// text for a screen reader, each operation over its arrow.
std::string solucionEnHtml(const Historia& hist, const Opciones& opciones = {});

// What a grader puts above the chain of a feedback file, as plain text.
struct Encabezado {
    std::string veredicto;          // "correcto"
    std::vector<std::string> notas; // each a line of its own
};
std::string solucionEnHtml(Cadena cadena, const Opciones& opciones = {}, const Encabezado& encabezado = {});

} // namespace solucion
