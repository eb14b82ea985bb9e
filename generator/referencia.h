#pragma once

#include "dialogue/operaciones.h"
#include "generator/formas.h"
#include "metas/fraccion.h"
#include "metas/meta.h"

#include <optional>
#include <vector>

namespace generador {

// The reference solution: what a student does by hand with codes 1, 2 and
// 3. For the reduced form and the identity, Gauss-Jordan: column by column,
// the pivot row swapped up only when its entry is zero, divided by its
// pivot, and the column cleared above and below. For the echelon and the
// triangular forms, forward elimination: no division, the column cleared
// below only.

// One row operation as the program's menu takes it; rows counted from 0.
struct Operacion {
    int codigo;  // CODIGO_MULTIPLICA: fila i por c; CODIGO_SUMA: fila i + c * fila j;
                 // CODIGO_INTERCAMBIA: filas i y j
    int i;
    int j;       // CODIGO_SUMA and CODIGO_INTERCAMBIA
    Fraccion c;  // CODIGO_MULTIPLICA and CODIGO_SUMA
};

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

// Gauss-Jordan for the reduced form and the identity, forward elimination
// for the others.
bool porGaussJordan(Meta objetivo);

// The solution from t; nullopt as soon as an entry of some matrix along it,
// or a constant typed, leaves the bounds.
std::optional<SolucionDeReferencia> resuelve(const Tabla& t, Meta objetivo, Cotas cotas);

// The reduced row-echelon form, by the same Gauss-Jordan steps with no
// bounds; nullopt only past 64-bit fractions.
std::optional<Tabla> reducidaDe(const Tabla& t);

// The step applied to t; false when it leaves 64-bit fractions.
bool aplica(const Operacion& paso, Tabla& t);

} // namespace generador
