/*
 * Writes row operations and rationals as plain text or as LaTeX. escribePaso holds the layout of a
 * step once, and an Estilo supplies what differs between the two: the row and factor writers, the
 * arrows and the signs. Constants are normalised first and split into sign and magnitude, so that
 * a negative one can appear as a minus between terms.
 */
#include "notation/notacion.h"

#include "dialogue/operaciones.h"

#include <cstdint>

namespace {

// Strings, not chars: each subscript takes several bytes in UTF-8.
const char* const SUBINDICES[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

std::string filaEnTexto(const Notacion& notacion, int fila) { return notacion.letra + subindiceEnTexto(fila); }

std::string filaEnLatex(const Notacion& notacion, int fila)
{
    // Without braces LaTeX lowers only the first digit, so row 12 is written F_{12}.
    const std::string numero = std::to_string(fila);
    return notacion.letra + "_" + (numero.size() == 1 ? numero : "{" + numero + "}");
}

// The constant of a step is as it was typed: in normal form, its sign apart.
struct Fraccion {
    bool negativa;
    std::int64_t num, den;
};

Fraccion fraccionDe(rac r)
{
    // For example, -6/4 becomes negative, 3, 2.
    const rac n = normalDe(r.num, r.den);
    return {n.num < 0, magnitud(n.num), n.den};
}

// The characters Unicode has for a few fractions.
const char* fraccionUnicode(std::int64_t num, std::int64_t den)
{
    static const struct {
        int num, den;
        const char* texto;
    } tabla[] = {{1, 2, "½"}, {1, 3, "⅓"}, {2, 3, "⅔"}, {1, 4, "¼"}, {3, 4, "¾"}, {1, 5, "⅕"},
                 {2, 5, "⅖"}, {3, 5, "⅗"}, {4, 5, "⅘"}, {1, 6, "⅙"}, {5, 6, "⅚"}, {1, 8, "⅛"},
                 {3, 8, "⅜"}, {5, 8, "⅝"}, {7, 8, "⅞"}};
    // The pair must be in lowest terms to be found: 2/4 would not match ½.
    for (const auto& f : tabla)
        if (f.num == num && f.den == den)
            return f.texto;
    return nullptr;
}

// The magnitude of a constant before a row, in text: "" for 1, "8·", "½·", "(3/7)·".
std::string factorEnTexto(const Fraccion& f)
{
    if (f.num == 1 && f.den == 1)
        return "";
    if (f.den == 1)
        return std::to_string(f.num) + "·";
    if (const char* u = fraccionUnicode(f.num, f.den))
        return std::string(u) + "·";
    return "(" + std::to_string(f.num) + "/" + std::to_string(f.den) + ")·";
}

std::string factorEnLatex(const Fraccion& f)
{
    if (f.num == 1 && f.den == 1)
        return "";
    if (f.den == 1)
        return std::to_string(f.num);
    return "\\frac{" + std::to_string(f.num) + "}{" + std::to_string(f.den) + "}";
}

// The parts in which plain text and LaTeX differ; the spaces around arrows and binary signs belong
// to the strings.
struct Estilo {
    std::string (*fila)(const Notacion&, int);
    std::string (*factor)(const Fraccion&);
    const char* flecha;
    const char* doble;
    const char* mas;
    const char* menos;   // between two terms
    const char* negativo; // before a lone term
};

const Estilo TEXTO = {filaEnTexto, factorEnTexto, " → ", " ↔ ", " + ", " − ", "−"};
const Estilo LATEX = {filaEnLatex, factorEnLatex, " \\to ", " \\leftrightarrow ", " + ", " - ", "-"};

std::string escribePaso(const Paso& paso, const Notacion& notacion, const Estilo& estilo)
{
    const std::string fi = estilo.fila(notacion, paso.i);
    const Fraccion c = fraccionDe(paso.c);
    switch (paso.codigo) {
    case CODIGO_MULTIPLICA:
        // A constant of -1 has an empty factor and leaves only the sign: F₁ → −F₁.
        return fi + estilo.flecha + (c.negativa ? estilo.negativo : "") + estilo.factor(c) + fi;
    case CODIGO_SUMA:
        // The sign becomes the operator, so adding -8 times row 1 to row 2 reads F₂ → F₂ − 8·F₁.
        return fi + estilo.flecha + fi + (c.negativa ? estilo.menos : estilo.mas) + estilo.factor(c) +
               estilo.fila(notacion, paso.j);
    case CODIGO_INTERCAMBIA:
        return fi + estilo.doble + estilo.fila(notacion, paso.j);
    default:
        return "";
    }
}

} // namespace

std::string pasoEnTexto(const Paso& paso, const Notacion& notacion) { return escribePaso(paso, notacion, TEXTO); }

std::string pasoEnLatex(const Paso& paso, const Notacion& notacion) { return escribePaso(paso, notacion, LATEX); }

std::string nombreDelEfecto(const Paso& paso, Efecto efecto)
{
    switch (efecto) {
    case Efecto::hecho:
        // An undo can also carry hecho, so the step's code tells it from a row operation.
        return paso.codigo == CODIGO_DESHACER ? "deshacer" : "";
    case Efecto::reducida:
        return "forma escalonada reducida";
    case Efecto::inversa:
        return "inversa";
    case Efecto::noInvertible:
        return "no invertible";
    case Efecto::noCuadrada:
        return "no es cuadrada";
    case Efecto::unaSolaFila:
        return "una sola fila";
    }
    return "";
}

std::string subindiceEnTexto(int k)
{
    std::string t;
    // k must not be negative, since a minus sign has no entry in the table.
    for (char cifra : std::to_string(k))
        t += SUBINDICES[cifra - '0'];
    return t;
}

std::string racEnTexto(rac r)
{
    const rac n = normalDe(r.num, r.den);
    char texto[TEXTO_RAC_MAXIMO];
    // textoRac adds no terminating zero, so its count gives the string's length.
    return std::string(texto, static_cast<std::size_t>(textoRac(n, texto)));
}

std::string racEnLatex(rac r)
{
    const Fraccion f = fraccionDe(r);
    if (f.num == 0)
        return "0";
    // factorEnLatex leaves out a 1, so integers are written here; otherwise 1 would come out
    // empty.
    return (f.negativa ? "-" : "") + (f.den == 1 ? std::to_string(f.num) : factorEnLatex(f));
}
