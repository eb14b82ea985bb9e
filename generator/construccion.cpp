#include "generator/construccion.h"

#include "generator/referencia.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace generador {

namespace {

using Fila = std::vector<int>;

// Entries of the final form and multipliers, at most this in magnitude.
const int PEQUENO = 3;

bool nula(const Fila& fila)
{
    return std::all_of(fila.begin(), fila.end(), [](int x) { return x == 0; });
}

class Obra {
public:
    Obra(const Pedido& pedido, Azar& fuente, int numero, int de)
        : p(pedido), azar(fuente), intento(numero), intentos(de), gaussJordan(porGaussJordan(pedido.objetivo)),
          m(pedido.filas), n(pedido.columnas), cota(pedido.maxElemento)
    {
    }

    std::optional<Enteros> construye()
    {
        eligePivotes();
        formaFinal();
        for (int i = static_cast<int>(pivotes.size()) - 1; i >= 0; --i)
            deshaz(i);
        if (intento < intentos / 2 && m >= 2)
            mezcla(azar.entre(0, m));
        if (std::any_of(a.begin(), a.end(), nula))
            return std::nullopt;
        return a;
    }

private:
    // Column 0 always leads: a zero column would give the answer away.
    void eligePivotes()
    {
        const int k = n - 1; // a system's unknowns
        switch (p.tipo) {
        case Tipo::matriz:
            pivotes = conElCero(p.rango, n);
            break;
        case Tipo::inversa:
        case Tipo::sistemaDeterminado:
            for (int c = 0; c < p.rango; ++c)
                pivotes.push_back(c);
            break;
        case Tipo::sistemaIndeterminado:
            pivotes = conElCero(p.rango, k);
            break;
        case Tipo::sistemaIncompatible:
            pivotes = conElCero(p.rango, k);
            pivotes.push_back(k); // the right-hand side leads a row: 0 = 1
            break;
        }
    }

    // 0 and cuantos - 1 more of 1 .. columnas - 1, in order.
    std::vector<int> conElCero(int cuantos, int columnas)
    {
        std::vector<int> resto;
        for (int c = 1; c < columnas; ++c)
            resto.push_back(c);
        // The first cuantos - 1 places of a Fisher-Yates shuffle.
        for (int k = 0; k + 1 < cuantos; ++k)
            std::swap(resto[static_cast<std::size_t>(k)],
                      resto[static_cast<std::size_t>(azar.entre(k, static_cast<int>(resto.size()) - 1))]);
        std::vector<int> elegidos{0};
        elegidos.insert(elegidos.end(), resto.begin(), resto.begin() + (cuantos - 1));
        std::sort(elegidos.begin(), elegidos.end());
        return elegidos;
    }

    bool esPivote(int c) const { return std::find(pivotes.begin(), pivotes.end(), c) != pivotes.end(); }

    int pequeno() { return azar.entre(-std::min(PEQUENO, cota), std::min(PEQUENO, cota)); }
    int pequenoNoNulo()
    {
        const int v = azar.entre(1, std::min(PEQUENO, cota));
        return azar.suerte(1, 2) ? v : -v;
    }

    // The reduced form (Gauss-Jordan) or an echelon form with pivots of its
    // own (forward elimination); small integers right of each pivot.
    void formaFinal()
    {
        a.assign(static_cast<std::size_t>(m), Fila(static_cast<std::size_t>(n), 0));
        for (std::size_t i = 0; i < pivotes.size(); ++i) {
            const int c = pivotes[i];
            en(i, c) = gaussJordan ? 1 : pivoteFinal();
            for (int j = c + 1; j < n; ++j)
                if (!gaussJordan || !esPivote(j))
                    en(i, j) = pequeno();
        }
        // A column that no pivot leads needs an entry in some row above it.
        for (int j = 0; j < n; ++j) {
            if (esPivote(j))
                continue;
            std::vector<std::size_t> filas;
            bool nula = true;
            for (std::size_t i = 0; i < pivotes.size() && pivotes[i] < j; ++i) {
                filas.push_back(i);
                nula = nula && en(i, j) == 0;
            }
            if (nula && !filas.empty())
                en(filas[azar.menorQue(filas.size())], j) = pequenoNoNulo();
        }
    }

    int pivoteFinal() { return azar.suerte(1, 2) ? 1 : pequenoNoNulo(); }

    // The pivot step i undone: the column of pivot i filled with
    // multipliers, the pivot row scaled back (Gauss-Jordan) and, now and
    // then, moved down to where the forward step finds it.
    void deshaz(int i)
    {
        const auto fi = static_cast<std::size_t>(i);
        const Fila pivote = a[fi];
        const int baja = i + 1 < m && azar.suerte(1, 4) ? azar.entre(i + 1, m - 1) : i;
        // Rows down to the swapped one keep their zero, for the forward
        // step to pass them by.
        for (int r = baja + 1; r < m; ++r)
            multiplicador(a[static_cast<std::size_t>(r)], pivote, i == 0);
        for (int r = 0; r < i && gaussJordan; ++r)
            multiplicador(a[static_cast<std::size_t>(r)], pivote, false);
        if (gaussJordan) {
            const int factor = azar.suerte(1, 2) ? 1 : pequenoNoNulo();
            if (cabe(a[fi], 0, pivote, factor))
                for (int& x : a[fi])
                    x *= factor;
        }
        std::swap(a[fi], a[static_cast<std::size_t>(baja)]);
    }

    // fila + v * pivote, for a v drawn (non-zero for sure when the row
    // would stay zero at the last chance) that keeps it within the bound.
    void multiplicador(Fila& fila, const Fila& pivote, bool ultima)
    {
        const auto umbral = static_cast<std::uint64_t>(5 * (intentos - intento));
        if (!(nula(fila) && ultima) && !azar.suerte(umbral, 6 * static_cast<std::uint64_t>(intentos)))
            return;
        const int v = pequenoNoNulo();
        for (const int w : {v, v > 0 ? 1 : -1, v > 0 ? -1 : 1})
            if (cabe(fila, 1, pivote, w)) {
                for (std::size_t k = 0; k < fila.size(); ++k)
                    fila[k] += w * pivote[k];
                return;
            }
    }

    // Whether base * fila + v * pivote stays within the bound.
    bool cabe(const Fila& fila, int base, const Fila& pivote, int v) const
    {
        for (std::size_t k = 0; k < fila.size(); ++k)
            if (std::abs(base * fila[k] + v * pivote[k]) > cota)
                return false;
        return true;
    }

    // Row operations on top, of two different rows, each kept only when it
    // stays within the bound.
    void mezcla(int veces)
    {
        for (int k = 0; k < veces; ++k) {
            const int i = azar.entre(0, m - 1);
            int j = azar.entre(0, m - 2);
            if (j >= i)
                ++j;
            const int v = azar.entre(1, 2) * (azar.suerte(1, 2) ? 1 : -1);
            auto& fila = a[static_cast<std::size_t>(i)];
            if (cabe(fila, 1, a[static_cast<std::size_t>(j)], v))
                for (std::size_t c = 0; c < fila.size(); ++c)
                    fila[c] += v * a[static_cast<std::size_t>(j)][c];
        }
    }

    int& en(std::size_t i, int j) { return a[i][static_cast<std::size_t>(j)]; }

    const Pedido& p;
    Azar& azar;
    const int intento, intentos;
    const bool gaussJordan;
    const int m, n, cota;
    std::vector<int> pivotes;
    Enteros a;
};

} // namespace

std::optional<Enteros> candidata(const Pedido& p, Azar& azar, int intento, int intentos)
{
    return Obra(p, azar, intento, intentos).construye();
}

} // namespace generador
