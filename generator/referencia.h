#pragma once

#include "generator/formas.h"
#include "metas/estrategia.h"
#include "metas/fraccion.h"
#include "metas/meta.h"

#include <optional>
#include <vector>

namespace generador {

// The reference solution: the exercise's vocabulary's one strategy toward
// the goal, step after step, within the exercise's bounds.

struct Cotas {
    std::int64_t numerador;   // the largest |numerator| of any entry
    std::int64_t denominador; // the largest denominator
};

struct SolucionDeReferencia {
    std::vector<Operacion> pasos;
    Tabla final;
    // The largest |numerator| and denominator a student reads or types: the
    // entries from the start on, and the constants of the steps.
    std::int64_t mayorNumerador = 0;
    std::int64_t mayorDenominador = 1;
};

// The solution from t; nullopt as soon as an entry of some matrix along it,
// or a constant typed, leaves the bounds. A goal that no row operation
// reaches from t (the identity of a singular matrix) leaves final short of it.
std::optional<SolucionDeReferencia> resuelve(const Tabla& t, Meta objetivo, Cotas cotas);

// The reduced row-echelon form, by the same Gauss-Jordan steps with no
// bounds; nullopt only past 64-bit fractions.
std::optional<Tabla> reducidaDe(const Tabla& t);

} // namespace generador
