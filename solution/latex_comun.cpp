/*
 * Writes matrices, arrow labels, steps and the parts of a system as LaTeX math. Matrices and
 * labels come without dollar signs, for a caller that is already in math mode, while
 * operacionEnLatex and enLinea add them for use within a sentence.
 */
#include "solution/latex_comun.h"

namespace solucion {

namespace {

// Needs 0 < barra < n, or a negative count would become a huge size. For n = 4 and barra = 1 it
// gives "ccc|c".
std::string columnasConBarra(int n, int barra)
{
    return std::string(static_cast<std::size_t>(n - barra), 'c') + "|" + std::string(static_cast<std::size_t>(barra), 'c');
}

} // namespace

std::string matrizEnLatex(const Matriz& a, int barra)
{
    const bool conBarra = barra > 0 && barra < a.n;
    std::string t = conBarra ? "\\left(\\begin{array}{" + columnasConBarra(a.n, barra) + "}\n" : "\\begin{pmatrix}\n";
    for (int i = 0; i < a.m; ++i) {
        for (int j = 0; j < a.n; ++j)
            t += (j > 0 ? " & " : "") + racEnLatex(a.en(i, j));
        // The row break goes only between rows; after the last it would add an empty one.
        t += i + 1 < a.m ? " \\\\\n" : "\n";
    }
    return t + (conBarra ? "\\end{array}\\right)" : "\\end{pmatrix}");
}

std::string rotuloEnLatex(const Eslabon& eslabon, const Notacion& notacion)
{
    if (eslabon.pasos.empty())
        return "\\text{" + nombreDelEfecto({0}, eslabon.efecto) + "}";
    if (eslabon.pasos.size() == 1)
        return pasoEnLatex(eslabon.pasos[0], notacion);
    std::string pila;
    for (const Paso& paso : eslabon.pasos)
        pila += (pila.empty() ? "" : " \\\\ ") + pasoEnLatex(paso, notacion);
    return "\\substack{" + pila + "}";
}

std::string operacionEnLatex(const Paso& paso, const Notacion& notacion)
{
    const std::string operacion = pasoEnLatex(paso, notacion);
    // An empty step stays empty, because "$$" would open display math.
    return operacion.empty() ? "" : "$" + operacion + "$";
}

namespace {

std::string incognitaEnLatex(int k)
{
    const std::string numero = std::to_string(k + 1);
    // TeX lowers only the first digit of "x_10", hence the braces from the tenth unknown on.
    return "x_" + (numero.size() == 1 ? numero : "{" + numero + "}");
}
std::string coeficienteEnLatex(rac r) { return r.num == r.den ? "" : racEnLatex(r); }
std::string enLinea(const std::string& formula) { return "$" + formula + "$"; }

} // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source.
const EstiloDeSistema SISTEMA_EN_LATEX = {incognitaEnLatex, racEnLatex, coeficienteEnLatex, " + ", " - ", "-", enLinea};

} // namespace solucion
