/*
 * Writes the worked solution as Markdown by handing escrita a table of functions, one for each
 * kind of part; matrices and operations are written in LaTeX, and documentoPlano joins the result.
 */
#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/latex_comun.h"
#include "solution/recorrido.h"

#include <cstring>
#include <utility>

namespace solucion {

namespace {

// Every character that could start markup, escaped as CommonMark allows.
std::string nombreEnMarkdown(const std::string& nombre)
{
    std::string t;
    for (char c : nombreLegible(nombre)) {
        // strchr also finds the string's closing zero, so without the first test a zero byte would
        // gain a backslash.
        if (c != '\0' && std::strchr("\\`*_[]<>$|~#&", c) != nullptr)
            t += '\\';
        t += c;
    }
    return t;
}

std::string bloque(const Matriz& a, int barra) { return "$$\n" + matrizEnLatex(a, barra) + "\n$$\n"; }

// The operations of an arrow on one line.
std::string flechaEnMarkdown(const Eslabon& eslabon, const Notacion& notacion)
{
    return flechaPlana(eslabon, notacion, operacionEnLatex, ", ");
}

std::string documentoEnMarkdown(const Partes& partes, const Opciones&) { return documentoPlano("# ", partes); }

const Escritor MARKDOWN = {nombreEnMarkdown, bloque, flechaEnMarkdown, operacionEnLatex, documentoEnMarkdown, &SISTEMA_EN_LATEX};

} // namespace

std::string solucionEnMarkdown(const Historia& hist, const Opciones& opciones)
{
    // The chain arrives with one arrow a step; escrita groups it if opciones.agrupa asks.
    return solucionEnMarkdown(cadenaDe(hist, false), opciones);
}

std::string solucionEnMarkdown(Cadena cadena, const Opciones& opciones) { return escrita(std::move(cadena), opciones, MARKDOWN); }

} // namespace solucion
