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

std::optional<Tabla> reducidaDe(Tabla t)
{
    const std::size_t m = t.size(), n = static_cast<std::size_t>(columnasDe(t));
    std::size_t fila = 0;
    for (std::size_t c = 0; c < n && fila < m; ++c) {
        std::size_t p = fila;
        while (p < m && esCero(t[p][c]))
            ++p;
        if (p == m)
            continue;
        std::swap(t[fila], t[p]);
        const Fraccion factor = inversa(t[fila][c]);
        for (Fraccion& x : t[fila]) {
            const auto y = producto(x, factor);
            if (!y)
                return std::nullopt;
            x = *y;
        }
        for (std::size_t r = 0; r < m; ++r) {
            if (r == fila || esCero(t[r][c]))
                continue;
            const Fraccion f = opuesta(t[r][c]);
            for (std::size_t k = 0; k < n; ++k) {
                const auto y = producto(f, t[fila][k]);
                const auto z = y ? suma(t[r][k], *y) : std::nullopt;
                if (!z)
                    return std::nullopt;
                t[r][k] = *z;
            }
        }
        ++fila;
    }
    return t;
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
