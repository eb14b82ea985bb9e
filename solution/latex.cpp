#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/latex_comun.h"
#include "solution/maqueta_latex.h"
#include "solution/recorrido.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace solucion {

namespace {

// The combining accents (U+0300 to U+033F, "\xCC" and this byte) on the
// letters that have a precomposed form in U+00C0 to U+00FF.
const struct {
    unsigned char marca;
    const char* letras;
    const char* compuestas; // the second byte of each one's UTF-8, after "\xC3"
} ACENTOS[] = {
    {0x80, "AEIOUaeiou", "\x80\x88\x8C\x92\x99\xA0\xA8\xAC\xB2\xB9"},
    {0x81, "AEIOUYaeiouy", "\x81\x89\x8D\x93\x9A\x9D\xA1\xA9\xAD\xB3\xBA\xBD"},
    {0x82, "AEIOUaeiou", "\x82\x8A\x8E\x94\x9B\xA2\xAA\xAE\xB4\xBB"},
    {0x83, "ANOano", "\x83\x91\x95\xA3\xB1\xB5"},
    {0x88, "AEIOUaeiouy", "\x84\x8B\x8F\x96\x9C\xA4\xAB\xAF\xB6\xBC\xBF"},
    {0x8A, "Aa", "\x85\xA5"},
    {0xA7, "Cc", "\x87\xA7"},
};

// The second byte of the UTF-8 of a letter and its combining accent made
// one ("\xC3" is the first), or 0 where Latin-1 has no such letter.
char compuesta(char letra, unsigned char marca)
{
    for (const auto& acento : ACENTOS) {
        const char* en = acento.marca == marca && letra != '\0' ? std::strchr(acento.letras, letra) : nullptr;
        if (en != nullptr)
            return acento.compuestas[en - acento.letras];
    }
    return 0;
}

// A name as macOS writes it has each accent apart from its letter, and the
// font has no accent alone: the two made one, as NFC would, where Latin-1
// has the letter.
std::string compuesto(const std::string& nombre)
{
    std::string t;
    for (std::size_t k = 0; k < nombre.size(); ++k) {
        const bool marca = k + 2 < nombre.size() && static_cast<unsigned char>(nombre[k + 1]) == 0xCC;
        const char segundo = marca ? compuesta(nombre[k], static_cast<unsigned char>(nombre[k + 2])) : 0;
        if (segundo != 0) {
            t += '\xC3';
            t += segundo;
            k += 2;
        } else {
            t += nombre[k];
        }
    }
    return t;
}

// A name in \texttt: TeX's special characters escaped, and only the
// accented letters that the default font encoding sets kept (any other
// character would stop pdflatex).
std::string nombreEnLatex(const std::string& nombre)
{
    std::string t;
    const std::string legible = compuesto(nombreLegible(nombre));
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
