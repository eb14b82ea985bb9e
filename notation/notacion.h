#pragma once

#include "dialogue/sucesos.h"

#include <string>

// The usual notation of a step, one for every writer (the worked solution
// in each format, the grader's detail, the page's history): rows as F1, F2
// (or another letter), F2 -> F2 + 8F1, F1 <-> F3, F1 -> 1/2 F1; a negative
// constant as a minus, a constant 1 left out.

struct Notacion {
    std::string letra = "F"; // "R" for courses that say renglón
};

// In plain text, with Unicode subscripts, arrows and minus:
// "F₂ → F₂ + 8·F₁", "F₁ ↔ F₂", "F₁ → ½·F₁", "F₁ → (3/7)·F₁".
std::string pasoEnTexto(const Paso& paso, const Notacion& notacion = {});

// In LaTeX math: "F_2 \to F_2 + 8F_1", "F_1 \leftrightarrow F_2",
// "F_1 \to \frac{1}{2}F_1".
std::string pasoEnLatex(const Paso& paso, const Notacion& notacion = {});

// What a step that is not a row operation is called: "deshacer", "forma
// escalonada reducida", "inversa", "no invertible", "no es cuadrada",
// "una sola fila"; empty for a row operation done.
std::string nombreDelEfecto(const Paso& paso, Efecto efecto);

// A number in Unicode subscripts: "₁₂" for 12.
std::string subindiceEnTexto(int k);

// A rational as text: "3", "-3/7".
std::string racEnTexto(rac r);

// A rational in LaTeX: "3", "-\frac{3}{7}".
std::string racEnLatex(rac r);
