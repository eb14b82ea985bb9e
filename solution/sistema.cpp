/*
 * Reads the solution of a linear system off its augmented matrix and puts it into a Spanish
 * sentence. sistemaDe classifies the matrix and, if it is reduced and consistent, solves each
 * pivot's unknown in terms of the free ones; fraseDelSistema then words the result through an
 * EstiloDeSistema, so the same logic serves several formats. Columns and unknowns count from 0
 * inside and from 1 in the text.
 */
#include "solution/sistema.h"

#include "metas/formas.h"
#include "notation/notacion.h"

#include <cstddef>

namespace solucion {

namespace {

bool esCero(const rac& r) { return r.num == 0; }
bool esUno(const rac& r) { return r.num == r.den; }
// No numerator is -2147483648 (every sum is tested), so this never overflows.
rac opuesto(const rac& r) { return {-r.num, r.den}; }
rac magnitudDe(const rac& r) { return r.num < 0 ? opuesto(r) : r; }

// The column of each row's first entry other than zero (-1: a row of zeros).
std::vector<int> pivotesDe(const Matriz& a)
{
    // Entry i belongs to row i, zero rows included, so sistemaDe can index it by row.
    std::vector<int> pivotes;
    for (int i = 0; i < a.m; ++i) {
        int j = 0;
        while (j < a.n && esCero(a.en(i, j)))
            ++j;
        pivotes.push_back(j < a.n ? j : -1);
    }
    return pivotes;
}

// A sum of terms, the first with its sign alone.
void suma(std::string& t, const rac& r, const std::string& escrito, const EstiloDeSistema& e)
{
    // Only the sign is taken from r; escrito must already be the magnitude, or the minus would
    // appear twice. An empty t marks the first term.
    const bool negativo = r.num < 0;
    t += t.empty() ? (negativo ? e.negativo : "") : (negativo ? e.menos : e.mas);
    t += escrito;
}

// x = the constant and the free unknowns' terms, each left out when 0.
std::string despejeEn(const Sistema& s, const Sistema::Despeje& d, const EstiloDeSistema& e)
{
    // If no free unknown contributes, the constant is written even when it is 0, so the result
    // reads x₁ = 0 and not an empty right side.
    bool soloConstante = true;
    for (const rac& c : d.coeficientes)
        soloConstante = soloConstante && esCero(c);
    std::string lado;
    if (!esCero(d.constante) || soloConstante)
        suma(lado, d.constante, e.numero(magnitudDe(d.constante)), e);
    // coeficientes runs parallel to s.libres: position k in both refers to the same free unknown.
    for (std::size_t k = 0; k < s.libres.size(); ++k)
        if (!esCero(d.coeficientes[k]))
            suma(lado, d.coeficientes[k], e.coeficiente(magnitudDe(d.coeficientes[k])) + e.incognita(s.libres[k]), e);
    return e.formula(e.incognita(d.incognita) + " = " + lado);
}

} // namespace

Sistema sistemaDe(const Matriz& a)
{
    Sistema s;
    // A non-empty answer means the matrix is not reduced, and s goes back as noReducida. The steps
    // below depend on this check: with pivots equal to 1 and alone in their columns, no division
    // or elimination is needed.
    if (!faltaParaMeta(Meta::reducida, a, nullptr).empty())
        return s;
    const std::vector<int> pivotes = pivotesDe(a);
    const int b = a.n - 1;
    std::vector<bool> basica(static_cast<std::size_t>(b), false);
    for (int i = 0; i < a.m; ++i) {
        const int j = pivotes[static_cast<std::size_t>(i)];
        // A pivot in the last column means zeros before it, so the row says 0 = 1. Returning here
        // leaves libres and despejes empty.
        if (j == b) {
            s.tipo = Sistema::Tipo::incompatible;
            s.filaIncompatible = i + 1;
            return s;
        }
        if (j >= 0)
            basica[static_cast<std::size_t>(j)] = true;
    }
    // Unknowns whose column has no pivot are free, gathered in ascending order.
    for (int j = 0; j < b; ++j)
        if (!basica[static_cast<std::size_t>(j)])
            s.libres.push_back(j);
    for (int i = 0; i < a.m; ++i) {
        const int j = pivotes[static_cast<std::size_t>(i)];
        if (j < 0)
            continue;
        // The constant keeps its sign and the free terms change theirs on crossing the equals
        // sign: the row 1 2 | 3 gives x₁ = 3 − 2x₂, with constante 3 and coeficientes {-2}. Zero
        // rows were skipped, as they say nothing.
        Sistema::Despeje d{j, a.en(i, b), {}};
        for (const int libre : s.libres)
            d.coeficientes.push_back(opuesto(a.en(i, libre)));
        s.despejes.push_back(d);
    }
    s.tipo = s.libres.empty() ? Sistema::Tipo::unica : Sistema::Tipo::infinitas;
    return s;
}

std::string fraseDelSistema(const Sistema& s, const EstiloDeSistema& e)
{
    std::string despejes;
    for (const Sistema::Despeje& d : s.despejes)
        despejes += (despejes.empty() ? "" : ", ") + despejeEn(s, d, e);
    switch (s.tipo) {
    case Sistema::Tipo::noReducida:
        return "La última matriz no está en forma escalonada reducida: aún no dice la solución del sistema.";
    case Sistema::Tipo::incompatible:
        return "El sistema es incompatible: la fila " + std::to_string(s.filaIncompatible) + " dice " + e.formula("0 = 1") + ".";
    case Sistema::Tipo::unica:
        return "El sistema tiene una sola solución: " + despejes + ".";
    case Sistema::Tipo::infinitas:
        break;
    }
    std::string libres;
    for (const int j : s.libres)
        libres += (libres.empty() ? "" : ", ") + e.formula(e.incognita(j));
    // When the matrix is all zeros, no unknown is solved for and the semicolon is left out with
    // the empty list.
    return "El sistema tiene infinitas soluciones: " + libres + (s.libres.size() == 1 ? " libre" : " libres") +
           (despejes.empty() ? "" : "; " + despejes) + ".";
}

namespace {

std::string incognitaEnTexto(int k) { return "x" + subindiceEnTexto(k + 1); }
std::string numeroEnTexto(rac r) { return racEnTexto(r); }
std::string coeficienteEnTexto(rac r)
{
    // A fraction goes in parentheses, as in (1/3)x₂, so that the unknown is not read as part of
    // the denominator; a 1 is left unwritten.
    return esUno(r) ? "" : r.den == 1 ? racEnTexto(r) : "(" + racEnTexto(r) + ")";
}
std::string tal(const std::string& formula) { return formula; }

} // namespace

// The signs between terms carry spaces and the leading one does not. Plain text needs no marks
// around a formula, so tal returns it unchanged.
const EstiloDeSistema SISTEMA_EN_TEXTO = {incognitaEnTexto, numeroEnTexto, coeficienteEnTexto, " + ", " − ", "−", tal};

std::string sistemaEnTexto(const Matriz& a) { return fraseDelSistema(sistemaDe(a), SISTEMA_EN_TEXTO); }

} // namespace solucion
