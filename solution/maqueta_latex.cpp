#include "solution/maqueta_latex.h"

#include "solution/medidas_latex.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace solucion {

const char* const AJUSTE =
    "\\usepackage{graphicx}\n"
    "\\newcommand{\\ajusta}[1]{\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else\\width\\fi}{!}{%\n"
    "\\resizebox*{!}{\\ifdim\\totalheight>0.9\\textheight0.9\\textheight\\else\\totalheight\\fi}{$\\displaystyle#1$}}}\n";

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
const Tamano& MENOR = TAMANOS[std::size(TAMANOS) - 1];

// The 160 mm of a line, less a margin for what the estimate misses; and
// the height of the page's text, less as much.
const double ANCHO_LINEA = 440.0, ALTO_PAGINA = 550.0;
const std::size_t MATRICES_POR_LINEA = 3;
// Scaled lines hold more than a page can hold of them in TeX's memory
// (5,000,000 words: some 10,000 fractions of ten digits): a new page after
// so many entries.
const double ENTRADAS_POR_PAGINA = 5000;

// The width of each piece of the chain: the first matrix, then each arrow
// with the matrix after it.
std::vector<double> anchosDe(const Cadena& cadena, const Opciones& opciones)
{
    std::vector<double> anchos{anchoDeMatriz(cadena.inicial, opciones.barra)};
    for (const Eslabon& e : cadena.eslabones)
        anchos.push_back(anchoDeFlecha(e, opciones.notacion) + anchoDeMatriz(e.matriz, opciones.barra));
    return anchos;
}

bool cabe(double ancho, double alto, const Tamano& t) { return ancho * t.escala <= ANCHO_LINEA && alto * t.escala <= ALTO_PAGINA; }

// The largest type in which every piece fits a line (the smallest when none does).
const Tamano& tamanoPara(const std::vector<double>& anchos, double alto)
{
    const double mayor = *std::max_element(anchos.begin(), anchos.end());
    for (const Tamano& t : TAMANOS)
        if (cabe(mayor, alto, t))
            return t;
    return MENOR;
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

} // namespace

// In the smallest type, indices are as large as the type itself (TeX sets
// no type below 5 pt), so only TeX's own measure is sure.
bool hayQueAjustar(const Cadena& cadena, const Opciones& opciones)
{
    return &tamanoPara(anchosDe(cadena, opciones), altoDeMatriz(cadena.inicial)) == &MENOR;
}

std::string maquetada(const Partes& partes, const Opciones& opciones)
{
    const Cadena& cadena = *partes.cadena;
    const std::vector<double> anchos = anchosDe(cadena, opciones);
    const Tamano& tamano = tamanoPara(anchos, altoDeMatriz(cadena.inicial));
    const bool ajusta = &tamano == &MENOR;
    std::vector<std::size_t> inicios = iniciosDeLinea(anchos, tamano.escala);
    inicios.push_back(anchos.size());

    std::string t;
    t.reserve(largoDe(partes) + 32 * inicios.size());
    if (tamano.escala < 1)
        t += std::string("{") + tamano.orden + "\\setlength{\\arraycolsep}{" + tamano.separacion + "}\n";
    const double entradasPorMatriz = static_cast<double>(cadena.inicial.m) * cadena.inicial.n;
    double enLaPagina = 0;
    for (std::size_t linea = 0; linea + 1 < inicios.size(); ++linea) {
        const double entradas = entradasPorMatriz * static_cast<double>(inicios[linea + 1] - inicios[linea]);
        if (ajusta && enLaPagina > 0 && enLaPagina + entradas > ENTRADAS_POR_PAGINA) {
            t += "\\clearpage\n";
            enLaPagina = 0;
        }
        enLaPagina += entradas;
        t += ajusta ? "\\[\\ajusta{\n" : "\\[\n";
        for (std::size_t k = inicios[linea]; k < inicios[linea + 1]; ++k)
            t += partes.piezas[k];
        t += ajusta ? "}\\]\n" : "\\]\n";
    }
    if (tamano.escala < 1)
        t += "\\par}\n";
    return t;
}

} // namespace solucion
