#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/latex_comun.h"
#include "solution/medidas_latex.h"
#include "solution/recorrido.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace solucion {

namespace {

// The sizes of type a chain may take, largest first, each with its column
// separation (5 pt at the body's size) scaled to it.
struct Tamano {
    const char* orden;
    double escala;
    const char* separacion;
};
const Tamano TAMANOS[] = {{"", 1.0, ""},
                          {"\\small", 0.9, "4.5pt"},
                          {"\\footnotesize", 0.8, "4pt"},
                          {"\\scriptsize", 0.7, "3.5pt"},
                          {"\\tiny", 0.5, "2.5pt"}};

// The 160 mm of a line, less a margin for what the estimate misses.
const double ANCHO_LINEA = 440.0;
const std::size_t MATRICES_POR_LINEA = 3;

// The width of each piece of the chain: the first matrix, then each arrow
// with the matrix after it.
std::vector<double> anchosDe(const Cadena& cadena, const Opciones& opciones)
{
    std::vector<double> anchos{anchoDeMatriz(cadena.inicial, opciones.barra)};
    for (const Eslabon& e : cadena.eslabones)
        anchos.push_back(anchoDeFlecha(e, opciones.notacion) + anchoDeMatriz(e.matriz, opciones.barra));
    return anchos;
}

// The largest type in which every piece fits a line (the smallest when none does).
const Tamano& tamanoPara(const std::vector<double>& anchos)
{
    const double mayor = *std::max_element(anchos.begin(), anchos.end());
    for (const Tamano& t : TAMANOS)
        if (mayor * t.escala <= ANCHO_LINEA)
            return t;
    return TAMANOS[std::size(TAMANOS) - 1];
}

// Where each line starts: as many pieces as fit, three matrices at most.
std::vector<std::size_t> iniciosDeLinea(const std::vector<double>& anchos, double escala)
{
    std::vector<std::size_t> inicios{0};
    double ocupado = 0;
    for (std::size_t k = 0; k < anchos.size(); ++k) {
        const bool cabe = k - inicios.back() < MATRICES_POR_LINEA && (ocupado + anchos[k]) * escala <= ANCHO_LINEA;
        if (k > 0 && !cabe) {
            inicios.push_back(k);
            ocupado = 0;
        }
        ocupado += anchos[k];
    }
    return inicios;
}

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
    return t;
}

// The pieces of the chain in lines, in the largest type in which each fits.
std::string cadenaEnLatex(const Partes& partes, const Opciones& opciones)
{
    const std::vector<double> anchos = anchosDe(*partes.cadena, opciones);
    const Tamano& tamano = tamanoPara(anchos);
    std::vector<std::size_t> inicios = iniciosDeLinea(anchos, tamano.escala);
    inicios.push_back(anchos.size());

    std::string t;
    if (tamano.escala < 1)
        t += std::string("{") + tamano.orden + "\\setlength{\\arraycolsep}{" + tamano.separacion + "}\n";
    for (std::size_t linea = 0; linea + 1 < inicios.size(); ++linea) {
        t += "\\[\n";
        for (std::size_t k = inicios[linea]; k < inicios[linea + 1]; ++k)
            t += partes.piezas[k];
        t += "\\]\n";
    }
    if (tamano.escala < 1)
        t += "\\par}\n";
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
        t += cadenaEnLatex(partes, opciones);
    for (const std::string& aviso : partes.avisos)
        t += (partes.cadena != nullptr ? "\n" : "") + std::string("\\noindent ") + aviso + "\n";
    return t + "\\end{document}\n";
}

std::string nombreEnTexttt(const std::string& archivo) { return "\\texttt{" + nombreEnLatex(archivo) + "}"; }

const Escritor LATEX = {nombreEnTexttt, matrizEnLinea, flechaEnLatex, operacionEnLatex, documentoEnLatex};

} // namespace

std::string solucionEnLatex(const Historia& hist, const Opciones& opciones) { return escrita(hist, opciones, LATEX); }

} // namespace solucion
