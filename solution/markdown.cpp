#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/latex_comun.h"

#include <cstring>

namespace solucion {

namespace {

// Every character that could start markup, escaped as CommonMark allows.
std::string nombreEnMarkdown(const std::string& nombre)
{
    std::string t;
    for (char c : nombreLegible(nombre)) {
        if (c != '\0' && std::strchr("\\`*_[]<>$|~#&", c) != nullptr)
            t += '\\';
        t += c;
    }
    return t;
}

std::string bloque(const Matriz& a, int barra) { return "$$\n" + matrizEnLatex(a, barra) + "\n$$\n"; }

// The operations of an arrow on one line, or the name of code 100 or 200.
std::string lineaDe(const Eslabon& eslabon, const Notacion& notacion)
{
    if (eslabon.pasos.empty())
        return nombreDelEfecto({0}, eslabon.efecto) + "\n";
    std::string t;
    for (const Paso& paso : eslabon.pasos)
        t += (t.empty() ? "$" : ", $") + pasoEnLatex(paso, notacion) + "$";
    return t + "\n";
}

} // namespace

std::string solucionEnMarkdown(const Historia& hist, const Opciones& opciones)
{
    std::string t = "# " + titulo(hist, nombreEnMarkdown(hist.archivo)) + "\n\n";
    if (!hist.empezada)
        return t + SIN_MATRIZ + "\n";
    const Cadena cadena = cadenaDe(hist, opciones.agrupa);
    t += bloque(cadena.inicial, opciones.barra);
    for (const Eslabon& e : cadena.eslabones)
        t += "\n" + lineaDe(e, opciones.notacion) + "\n" + bloque(e.matriz, opciones.barra);
    if (cadena.noInvertible)
        t += std::string("\n") + NO_INVERTIBLE + "\n";
    const std::string operacion = pasoEnLatex(cadena.paso, opciones.notacion);
    const std::string corte = avisoDelCorte(cadena, operacion.empty() ? "" : "$" + operacion + "$");
    if (!corte.empty())
        t += "\n" + corte + "\n";
    return t;
}

} // namespace solucion
