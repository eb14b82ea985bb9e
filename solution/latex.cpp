#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/latex_comun.h"
#include "solution/maqueta_latex.h"
#include "solution/recorrido.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace solucion {

namespace {

// A name in \texttt: TeX's special characters escaped, and only the
// accented letters that the default font encoding sets kept (any other
// character would stop pdflatex).
std::string nombreEnLatex(const std::string& nombre)
{
    std::string t;
    const std::string legible = nombreLegible(nombre);
    for (std::size_t k = 0; k < legible.size(); ++k) {
        const unsigned char b = static_cast<unsigned char>(legible[k]);
        if (b >= 0x80) {
            const bool latina = b == 0xC3 && k + 1 < legible.size();
            const unsigned char sigue = latina ? static_cast<unsigned char>(legible[k + 1]) : 0;
            // U+00C0 to U+00FF but for the signs × ÷ and the letters eth and thorn.
            const bool tiene = latina && sigue >= 0x80 && sigue != 0x90 && sigue != 0x97 && sigue != 0x9E &&
                               sigue != 0xB0 && sigue != 0xB7 && sigue != 0xBE;
            t += tiene ? legible.substr(k, 2) : "?";
            while (k + 1 < legible.size() && (static_cast<unsigned char>(legible[k + 1]) & 0xC0u) == 0x80u)
                ++k;
            continue;
        }
        switch (legible[k]) {
        case '\\':
            t += "\\textbackslash{}";
            break;
        case '~':
            t += "\\textasciitilde{}";
            break;
        case '^':
            t += "\\textasciicircum{}";
            break;
        case '{': case '}': case '#': case '$': case '%': case '&': case '_':
            t += std::string("\\") + legible[k];
            break;
        default:
            t += legible[k];
        }
    }
    return t;
}

bool hayFracciones(const Cadena& cadena)
{
    const auto tiene = [](const Matriz& a) {
        return std::any_of(a.entradas.begin(), a.entradas.end(), [](const rac& r) { return r.den != 1; });
    };
    return tiene(cadena.inicial) ||
           std::any_of(cadena.eslabones.begin(), cadena.eslabones.end(), [&](const Eslabon& e) { return tiene(e.matriz); });
}

std::string preambulo(const Cadena& cadena, const Opciones& opciones)
{
    std::string t = "\\documentclass[a4paper]{article}\n"
                    "\\usepackage[utf8]{inputenc}\n"
                    "\\usepackage{amsmath}\n"
                    "\\setlength{\\textwidth}{160mm}\n"
                    "\\setlength{\\oddsidemargin}{-0.4mm}\n"
                    "\\setlength{\\evensidemargin}{-0.4mm}\n";
    // amsmath's matrices take 10 columns unless told otherwise.
    if (cadena.inicial.n > 10 && !(opciones.barra > 0 && opciones.barra < cadena.inicial.n))
        t += "\\setcounter{MaxMatrixCols}{" + std::to_string(cadena.inicial.n) + "}\n";
    // Fractions need room between the rows.
    if (hayFracciones(cadena))
        t += "\\renewcommand{\\arraystretch}{1.3}\n";
    if (hayQueAjustar(cadena, opciones))
        t += AJUSTE;
    return t;
}

std::string matrizEnLinea(const Matriz& a, int barra) { return matrizEnLatex(a, barra) + "\n"; }

std::string flechaEnLatex(const Eslabon& eslabon, const Notacion& notacion)
{
    return "\\xrightarrow{" + rotuloEnLatex(eslabon, notacion) + "}\n";
}

std::string documentoEnLatex(const Partes& partes, const Opciones& opciones)
{
    std::string t = preambulo(partes.cadena != nullptr ? *partes.cadena : Cadena{}, opciones);
    t += "\\begin{document}\n";
    t += "\\section*{" + partes.titulo + "}\n";
    if (partes.cadena != nullptr)
        t += maquetada(partes, opciones);
    for (const std::string& aviso : partes.avisos)
        t += (partes.cadena != nullptr ? "\n" : "") + std::string("\\noindent ") + aviso + "\n";
    t += "\\end{document}\n";
    return t;
}

std::string nombreEnTexttt(const std::string& archivo) { return "\\texttt{" + nombreEnLatex(archivo) + "}"; }

const Escritor LATEX = {nombreEnTexttt, matrizEnLinea, flechaEnLatex, operacionEnLatex, documentoEnLatex, &SISTEMA_EN_LATEX};

} // namespace

bool cabeEnLatex(const Cadena& cadena) { return cadena.inicial.m <= LADO_MAXIMO_LATEX && cadena.inicial.n <= LADO_MAXIMO_LATEX; }

std::string solucionEnLatex(const Historia& hist, const Opciones& opciones)
{
    return solucionEnLatex(cadenaDe(hist, false), opciones);
}

std::string solucionEnLatex(Cadena cadena, const Opciones& opciones) { return escrita(std::move(cadena), opciones, LATEX); }

} // namespace solucion
