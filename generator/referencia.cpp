#include "generator/referencia.h"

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
        return (paso.codigo == CODIGO_INTERCAMBIA || anota(paso.c)) &&
               anota(r.final[static_cast<std::size_t>(paso.i)]) &&
               (paso.codigo != CODIGO_INTERCAMBIA || anota(r.final[static_cast<std::size_t>(paso.j)]));
    }

    Fraccion en(int i, int j) const { return r.final[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
    SolucionDeReferencia solucion() && { return std::move(r); }

private:
    bool anota(const Fraccion& x)
    {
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

bool porGaussJordan(Meta objetivo) { return objetivo == Meta::reducida || objetivo == Meta::identidad; }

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

std::optional<SolucionDeReferencia> resuelve(const Tabla& t, Meta objetivo, Cotas cotas)
{
    const bool gaussJordan = porGaussJordan(objetivo);
    const int m = filasDe(t), n = columnasDe(t);
    Camino camino(t, cotas);
    if (!camino.empieza())
        return std::nullopt;
    int fila = 0;
    for (int c = 0; c < n && fila < m; ++c) {
        // The pivot: this row's entry, or the first non-zero one below.
        int p = fila;
        while (p < m && camino.en(p, c).num == 0)
            ++p;
        if (p == m)
            continue;
        if (p != fila && !camino.da({CODIGO_INTERCAMBIA, fila, p, {}}))
            return std::nullopt;
        const Fraccion pivote = camino.en(fila, c);
        if (gaussJordan && pivote != entera(1) && !camino.da({CODIGO_MULTIPLICA, fila, 0, reciproca(pivote)}))
            return std::nullopt;
        // The column cleared, top to bottom.
        for (int r = gaussJordan ? 0 : fila + 1; r < m; ++r) {
            const Fraccion e = camino.en(r, c);
            if (r == fila || e.num == 0)
                continue;
            const std::optional<Fraccion> factor =
                gaussJordan ? std::optional(opuesta(e)) : producto(opuesta(e), reciproca(pivote));
            if (!factor || !camino.da({CODIGO_SUMA, r, fila, *factor}))
                return std::nullopt;
        }
        ++fila;
    }
    return std::move(camino).solucion();
}

std::optional<Tabla> reducidaDe(const Tabla& t)
{
    constexpr std::int64_t sinCota = std::numeric_limits<std::int64_t>::max();
    std::optional<SolucionDeReferencia> r = resuelve(t, Meta::reducida, {sinCota, sinCota});
    if (!r)
        return std::nullopt;
    return std::move(r->final);
}

} // namespace generador
