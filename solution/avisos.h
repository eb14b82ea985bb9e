#pragma once

#include "metas/meta.h"
#include "solution/cadena.h"

#include <string>

namespace solucion {

// The Spanish sentences of a worked solution, one text for every format.

// "Solución: " and the data file's name (nombre, as the writer escapes it),
// or "Solución: teclado".
std::string titulo(const Cadena& cadena, const std::string& nombre);

// The goal as the title names it, in the goals' own words, as the page does:
// " (meta: forma escalonada reducida)".
std::string enElTitulo(Meta meta);

// Whether the chain's last matrix meets the goal, in the grader's words when
// it does not: "Meta no alcanzada: no es escalonada: la fila 2 es nula y la 3
// no." A shortcut (code 100 or 200) does not meet it, as the grader judges.
std::string avisoDeLaMeta(const Cadena& cadena, Meta meta);

// The data file's name with every control character and every byte that is
// not UTF-8 as a "?": a name typed at a prompt may hold anything.
std::string nombreLegible(const std::string& nombre);

// Where the session stopped before its end ("" when it did not), with the
// row operation under way as the writer writes it (empty for codes 100 and
// 200, which are named here): "La sesión terminó por un desbordamiento en
// el paso 3 (F₂ → F₂ + 8·F₁)."
std::string avisoDelCorte(const Cadena& cadena, const std::string& operacion);

// After code 200 on a singular matrix.
inline constexpr const char* NO_INVERTIBLE = "La última matriz no es invertible.";

// A session that never had its matrix whole has nothing to show.
inline constexpr const char* SIN_MATRIZ = "La sesión no llegó a tener una matriz.";

} // namespace solucion
