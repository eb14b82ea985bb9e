#pragma once

#include "generator/azar.h"
#include "generator/pedido.h"

#include <optional>
#include <vector>

namespace generador {

// A candidate matrix, built backwards from a clean final form: the reduced
// form (or, for forward elimination, an echelon form) with small integer
// entries, then the reference solution's own steps undone one pivot at a
// time, last pivot first, with small integer pivots and multipliers, every
// matrix on the way kept within the entries' bound. Run forwards, the
// reference solution then meets integers only. A few more random row
// operations on top, in the earlier tries, bring fractions into it; the
// caller checks the bounds along the solution and tries again.
//
// intento (0 .. intentos - 1) makes the tries ever plainer: fewer non-zero
// multipliers and, in the later half, no operation on top, so that a
// search under tight bounds ends.
//
// Integers, row by row; nullopt when this try left a zero row.
using Enteros = std::vector<std::vector<int>>;
std::optional<Enteros> candidata(const Pedido& p, Azar& azar, int intento, int intentos);

} // namespace generador
