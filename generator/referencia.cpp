/*
 * Solves a matrix by asking siguientePaso for one row operation at a time and applying it to a
 * private copy, until the goal is met, proves out of reach, or a number leaves the bounds. Camino
 * gathers the steps, the current matrix and the largest numbers seen. Its empieza measures the
 * starting matrix, which da never does in full, so it has to run before the first step.
 */
#include "generator/referencia.h"

#include "dialogue/operaciones.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace generador {

namespace {

class Camino {
public:
    Camino(const Tabla& t, Cotas limites) : cotas(limites) { r.final = t; }

    bool empieza()
    {
        return std::all_of(r.final.begin(), r.final.end(), [&](const auto& fila) { return anota(fila); });
    }

    // The step taken, and what the student types and then reads measured:
    // its constant and the rows it changed.
    bool da(const Operacion& paso)
    {
        if (!aplica(paso, r.final))
            return false;
        r.pasos.push_back(paso);
        // An exchange has no constant to measure but changes two rows, i and j. The other
        // operations change row i alone, so the remaining rows were already measured.
        return (paso.codigo == CODIGO_INTERCAMBIA || anota(paso.c)) &&
               anota(r.final[static_cast<std::size_t>(paso.i)]) &&
               (paso.codigo != CODIGO_INTERCAMBIA || anota(r.final[static_cast<std::size_t>(paso.j)]));
    }

    const Tabla& tabla() const { return r.final; }
    SolucionDeReferencia solucion() && { return std::move(r); }

private:
    bool anota(const Fraccion& x)
    {
        // The maxima are raised before the bounds are checked, so they include the number that
        // fails.
        r.mayorNumerador = std::max(r.mayorNumerador, std::abs(x.num));
        r.mayorDenominador = std::max(r.mayorDenominador, x.den);
        return std::abs(x.num) <= cotas.numerador && x.den <= cotas.denominador;
    }

    bool anota(const std::vector<Fraccion>& fila)
    {
        return std::all_of(fila.begin(), fila.end(), [&](const Fraccion& x) { return anota(x); });
    }

    Cotas cotas;
    SolucionDeReferencia r;
};

} // namespace

std::optional<SolucionDeReferencia> resuelve(const Tabla& t, Meta objetivo, Cotas cotas)
{
    Camino camino(t, cotas);
    if (!camino.empieza())
        return std::nullopt;
    for (;;) {
        const Siguiente s = siguientePaso(camino.tabla(), objetivo);
        switch (s.estado) {
        case Siguiente::Estado::paso:
            if (!camino.da(s.paso))
                return std::nullopt;
            break;
        case Siguiente::Estado::desborda:
            return std::nullopt;
        case Siguiente::Estado::cumplida:
        case Siguiente::Estado::inalcanzable:
            return std::move(camino).solucion();
        }
    }
}

std::optional<Tabla> reducidaDe(const Tabla& t)
{
    // No entry can exceed these bounds, so a nullopt comes from aplica or from the state desborda.
    constexpr std::int64_t sinCota = std::numeric_limits<std::int64_t>::max();
    std::optional<SolucionDeReferencia> r = resuelve(t, Meta::reducida, {sinCota, sinCota});
    if (!r)
        return std::nullopt;
    return std::move(r->final);
}

} // namespace generador
