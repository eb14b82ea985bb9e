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

bool esEscalonada(const Tabla& t)
{
    int anterior = -1;
    bool trasNula = false;
    for (const auto& fila : t) {
        const int p = principal(fila);
        if (p == columnasDe(t)) {
            trasNula = true;
            continue;
        }
        if (trasNula || p <= anterior)
            return false;
        anterior = p;
    }
    return true;
}

bool esReducida(const Tabla& t)
{
    if (!esEscalonada(t))
        return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int p = principal(t[i]);
        if (p == columnasDe(t))
            continue;
        if (t[i][static_cast<std::size_t>(p)] != entera(1))
            return false;
        for (std::size_t r = 0; r < t.size(); ++r)
            if (r != i && !esCero(t[r][static_cast<std::size_t>(p)]))
                return false;
    }
    return true;
}

bool esTriangular(const Tabla& t)
{
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < i && j < t[i].size(); ++j)
            if (!esCero(t[i][j]))
                return false;
    return true;
}

bool esIdentidad(const Tabla& t)
{
    if (filasDe(t) != columnasDe(t))
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j)
            if (t[i][j] != entera(i == j ? 1 : 0))
                return false;
    return true;
}

bool tieneLaForma(const Tabla& t, Objetivo objetivo)
{
    switch (objetivo) {
    case Objetivo::reducida:
        return esReducida(t);
    case Objetivo::escalonada:
        return esEscalonada(t);
    case Objetivo::triangular:
        return esTriangular(t);
    case Objetivo::identidad:
        return esIdentidad(t);
    }
    return false;
}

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
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t r = i + 1; r < t.size(); ++r)
            if (t[i] == t[r])
                return true;
    return false;
}

int rangoDe(const Tabla& reducida)
{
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
