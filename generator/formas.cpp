/*
 * Tests a candidate matrix for zero rows, zero columns and equal rows, and reads the rank and
 * pivot columns off a form already reduced. Nothing here reduces a matrix, so rangoDe and
 * columnasPivote tell the truth only of an echelon form.
 */
#include "generator/formas.h"

#include <algorithm>

namespace generador {

namespace {

bool esCero(const Fraccion& a) { return a.num == 0; }

// The column of the row's first non-zero entry; the row's length if none.
int principal(const std::vector<Fraccion>& fila)
{
    return static_cast<int>(std::find_if_not(fila.begin(), fila.end(), esCero) - fila.begin());
}

} // namespace

bool hayFilaNula(const Tabla& t)
{
    return std::any_of(t.begin(), t.end(), [&](const auto& fila) { return principal(fila) == columnasDe(t); });
}

bool hayColumnaNula(const Tabla& t)
{
    for (std::size_t j = 0; j < static_cast<std::size_t>(columnasDe(t)); ++j)
        if (std::all_of(t.begin(), t.end(), [&](const auto& fila) { return esCero(fila[j]); }))
            return true;
    return false;
}

bool hayFilasRepetidas(const Tabla& t)
{
    // Rows are compared entry by entry: (1, 2) and (2, 4) are proportional, yet not repeated.
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t r = i + 1; r < t.size(); ++r)
            if (t[i] == t[r])
                return true;
    return false;
}

int rangoDe(const Tabla& reducida)
{
    // Counts the non-zero rows: (1, 0, 2), (0, 1, 3), (0, 0, 0) give 2.
    return static_cast<int>(std::count_if(reducida.begin(), reducida.end(),
                                          [&](const auto& fila) { return principal(fila) < columnasDe(reducida); }));
}

std::vector<int> columnasPivote(const Tabla& escalonada)
{
    std::vector<int> columnas;
    for (const auto& fila : escalonada)
        if (principal(fila) < columnasDe(escalonada))
            columnas.push_back(principal(fila));
    return columnas;
}

} // namespace generador
