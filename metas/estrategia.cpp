/*
 * Chooses the next row operation toward a goal and applies operations to a table. siguientePaso
 * goes through the columns from the left with a current pivot row, passes over those already done,
 * and returns at the first that needs work. Nothing is remembered between calls, so a full
 * solution comes from alternating it with aplica for as long as the state is paso.
 */
#include "metas/estrategia.h"

#include "dialogue/operaciones.h"
#include "metas/formas.h"

#include <cstdlib>
#include <utility>

namespace {

const Fraccion& en(const Tabla& t, int i, int j) { return t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }

bool esCero(const Fraccion& x) { return x.num == 0; }

// The lower the better: a 1, then integers by size, then fractions.
std::pair<int, std::int64_t> preferencia(const Fraccion& x)
{
    // Pairs compare by their first number, then the second: 1 gives {0,0}, -1 gives {1,1}, 3 gives
    // {1,3} and 1/2 gives {2,0}. Fractions all tie.
    if (x == entera(1))
        return {0, 0};
    return x.den == 1 ? std::pair<int, std::int64_t>{1, std::abs(x.num)} : std::pair<int, std::int64_t>{2, 0};
}

// The row, from desde down, with the best non-zero entry in column c; -1
// when there is none.
int mejorPivote(const Tabla& t, int desde, int c)
{
    // The comparison is strict, so among equals the uppermost row stays.
    int mejor = -1;
    for (int k = desde; k < filasDe(t); ++k)
        if (!esCero(en(t, k, c)) && (mejor < 0 || preferencia(en(t, k, c)) < preferencia(en(t, mejor, c))))
            mejor = k;
    return mejor;
}

Siguiente paso(Operacion operacion, Motivo motivo, int fila, int columna)
{
    return {Siguiente::Estado::paso, operacion, motivo, fila, columna};
}

Siguiente anula(int k, int r, int c, Fraccion factor)
{
    return paso({CODIGO_SUMA, k, r, factor}, k < r ? Motivo::anulaSobre : Motivo::anulaBajo, k, c);
}

// Gauss-Jordan's step in column c, pivot row r; nothing when the column is done.
std::optional<Siguiente> enGaussJordan(const Tabla& t, int r, int c, int mejor)
{
    const Fraccion pivote = en(t, r, c);
    if (pivote != entera(1)) {
        if (en(t, mejor, c) == entera(1))
            return paso({CODIGO_INTERCAMBIA, r, mejor, {}}, Motivo::subeUno, r, c);
        // Runs for an integer pivot only. With pivot 2, an entry 6 gives factor -3 and is cleared
        // now; an entry 3 would give -3/2 and waits until the pivot has been made 1. A factor that
        // does not fit is passed over in the same way.
        for (int k = 0; pivote.den == 1 && k < filasDe(t); ++k) {
            if (k == r || esCero(en(t, k, c)))
                continue;
            const std::optional<Fraccion> factor = producto(opuesta(en(t, k, c)), reciproca(pivote));
            if (factor && factor->den == 1)
                return anula(k, r, c, *factor);
        }
        return paso({CODIGO_MULTIPLICA, r, 0, reciproca(pivote)}, Motivo::hacePivoteUno, r, c);
    }
    for (int k = 0; k < filasDe(t); ++k)
        if (k != r && !esCero(en(t, k, c)))
            return anula(k, r, c, opuesta(en(t, k, c)));
    return std::nullopt;
}

// Forward elimination's step in column c, pivot row r.
std::optional<Siguiente> haciaAdelante(const Tabla& t, int r, int c)
{
    for (int k = r + 1; k < filasDe(t); ++k) {
        if (esCero(en(t, k, c)))
            continue;
        // The factor is minus the entry over the pivot: entry 3 under pivot 2 gives -3/2. The
        // pivot is not zero here, since siguientePaso swaps a zero one away first.
        const std::optional<Fraccion> factor = producto(opuesta(en(t, k, c)), reciproca(en(t, r, c)));
        if (!factor)
            return Siguiente{Siguiente::Estado::desborda};
        return anula(k, r, c, *factor);
    }
    return std::nullopt;
}

bool filaPorConstante(std::vector<Fraccion>& x, Fraccion c)
{
    for (Fraccion& e : x) {
        const auto y = producto(e, c);
        if (!y)
            return false;
        e = *y;
    }
    return true;
}

bool filaMasMultiplo(std::vector<Fraccion>& x, Fraccion c, const std::vector<Fraccion>& y)
{
    for (std::size_t k = 0; k < x.size(); ++k) {
        const auto p = producto(c, y[k]);
        const auto s = p ? suma(x[k], *p) : std::nullopt;
        if (!s)
            return false;
        x[k] = *s;
    }
    return true;
}

} // namespace

bool porGaussJordan(Meta meta) { return meta == Meta::reducida || meta == Meta::identidad; }

Siguiente siguientePaso(const Tabla& t, Meta meta)
{
    // Has to come first: a matrix that meets the goal may have no column left to work on, and
    // would otherwise end as inalcanzable.
    if (cumpleLaMeta(meta, t))
        return {Siguiente::Estado::cumplida};
    const int m = filasDe(t), n = columnasDe(t);
    int r = 0;
    for (int c = 0; c < n && r < m; ++c) {
        const int mejor = mejorPivote(t, r, c);
        // A column with no pivot from row r down uses up no row, so r stays for the next column.
        if (mejor < 0)
            continue;
        if (esCero(en(t, r, c)))
            return paso({CODIGO_INTERCAMBIA, r, mejor, {}}, Motivo::subePivote, r, c);
        const std::optional<Siguiente> s = porGaussJordan(meta) ? enGaussJordan(t, r, c, mejor) : haciaAdelante(t, r, c);
        if (s)
            return *s;
        ++r;
    }
    // All columns are done and the goal is still unmet, as with rows (1,2) and (0,0) when the
    // identity is asked for.
    return {Siguiente::Estado::inalcanzable};
}

// The row numbers are used unchecked. On false the row may be partly changed, because entries are
// written one by one, so t is then neither the old matrix nor the new one.
bool aplica(const Operacion& paso, Tabla& t)
{
    auto& x = t[static_cast<std::size_t>(paso.i)];
    switch (paso.codigo) {
    case CODIGO_MULTIPLICA:
        return filaPorConstante(x, paso.c);
    case CODIGO_SUMA:
        return filaMasMultiplo(x, paso.c, t[static_cast<std::size_t>(paso.j)]);
    default:
        std::swap(x, t[static_cast<std::size_t>(paso.j)]);
        return true;
    }
}
