// erf, each of its two roads called by name, and inversa against a
// long-hand Gauss-Jordan over 64-bit fractions, written here independently
// of the engine.
#include "ayuda.h"
#include "matrix/con_fracciones.h"
#include "matrix/gauss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <random>

namespace {

// Kept in lowest terms with d > 0, zero being 0/1, so that two equal values have equal fields;
// igual rests on this.
struct Q {
    std::int64_t n = 0, d = 1;
};

// Moves the sign to n and divides by the gcd: 2/-4 becomes -1/2, and 0/3 becomes 0/1 because
// gcd(0, 3) is 3. d must not be zero.
Q reduce(std::int64_t n, std::int64_t d)
{
    if (d < 0)
        n = -n, d = -d;
    const std::int64_t g = std::gcd(n, d);
    return g > 1 ? Q{n / g, d / g} : Q{n, d};
}
Q operator-(Q a, Q b) { return reduce(a.n * b.d - b.n * a.d, a.d * b.d); }
Q operator*(Q a, Q b) { return reduce(a.n * b.n, a.d * b.d); }
// b must not be zero; a negative b.n gives a negative denominator, which reduce puts right.
Q operator/(Q a, Q b) { return reduce(a.n * b.d, a.d * b.n); }

using QMat = std::vector<std::vector<Q>>;

// Reduced row-echelon form is unique, so any pivot choice will do: take the
// last non-zero row of the column, unlike the engine.
QMat rref(QMat a, int& rango)
{
    const std::size_t m = a.size(), n = m ? a[0].size() : 0;
    // Both the row where the next pivot goes and the number of pivots so far; a column without one
    // leaves it as it is, so at the end it is the rank.
    std::size_t fila = 0;
    for (std::size_t col = 0; col < n && fila < m; ++col) {
        std::optional<std::size_t> piv;
        for (std::size_t r = fila; r < m; ++r)
            if (a[r][col].n != 0)
                piv = r;
        if (!piv)
            continue;
        std::swap(a[fila], a[*piv]);
        // A copy, because the loop divides this very entry too: through a reference it would
        // become 1 and the rest of the row would stay undivided. Likewise f below, whose entry
        // turns to 0 halfway through the row.
        const Q p = a[fila][col];
        for (auto& x : a[fila])
            x = x / p;
        for (std::size_t r = 0; r < m; ++r) {
            if (r == fila || a[r][col].n == 0)
                continue;
            const Q f = a[r][col];
            for (std::size_t k = 0; k < n; ++k)
                a[r][k] = a[r][k] - f * a[fila][k];
        }
        ++fila;
    }
    rango = static_cast<int>(fila);
    return a;
}

QMat desde(const Filas& f)
{
    QMat q;
    for (const auto& fila : f) {
        q.emplace_back();
        for (const rac& r : fila)
            q.back().push_back(reduce(r.num, r.den));
    }
    return q;
}

// Random entries in -3..3; some rows copied as sums of others or zeroed, so
// that rank-deficient matrices come up often.
Filas aleatoria(std::mt19937& azar, int m, int n)
{
    std::uniform_int_distribution<int> entrada(-3, 3), den(1, 3), tipo(0, 9);
    Filas f(static_cast<std::size_t>(m));
    for (auto& fila : f)
        for (int j = 0; j < n; ++j)
            fila.push_back({entrada(azar), tipo(azar) < 7 ? 1 : den(azar)});
    // In about 4 of 10 matrices with two rows or more, row r is rewritten entry by entry, with 0
    // or with the entry of row s. r and s may be the same row.
    if (m >= 2 && tipo(azar) < 4) {
        std::uniform_int_distribution<std::size_t> cual(0, static_cast<std::size_t>(m - 1));
        const std::size_t r = cual(azar), s = cual(azar);
        for (int j = 0; j < n; ++j)
            f[r][static_cast<std::size_t>(j)] = tipo(azar) < 2 ? rac{0, 1} : f[s][static_cast<std::size_t>(j)];
    }
    return f;
}

bool igual(const QMat& a, const Filas& f)
{
    const QMat b = desde(f);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j)
            if (a[i][j].n != b[i][j].n || a[i][j].d != b[i][j].d)
                return false;
    return true;
}

} // namespace

using ErfAleatorio = Aleatoria;
using InversaAleatoria = Aleatoria;

TEST_F(ErfAleatorio, MatchesLongHandReduction)
{
    const struct {
        const char* nombre;
        void (*reduce)(Matr, int, int);
    } caminos[] = {{"erf", erf}, {"erfSinFracciones", erfSinFracciones}, {"erfConFracciones", erfConFracciones}};
    std::uniform_int_distribution<int> tam(1, 5);
    for (int k = 0; k < 300; ++k) {
        const int m = tam(azar), n = tam(azar);
        const Filas f = aleatoria(azar, m, n);
        caso(f);
        int rango = 0;
        const QMat esperado = rref(desde(f), rango);
        for (const auto& camino : caminos) {
            // The reductions work in place, so each road gets a fresh matrix.
            Matr A = matrizDe(f, n);
            camino.reduce(A, m, n);
            ASSERT_TRUE(igual(esperado, filasDe(A, m, n))) << camino.nombre;
        }
    }
}

TEST_F(InversaAleatoria, MatchesLongHandInverse)
{
    std::uniform_int_distribution<int> tam(1, 5);
    int singulares = 0;
    for (int k = 0; k < 300; ++k) {
        const int a = tam(azar);
        const Filas f = aleatoria(azar, a, a);
        caso(f);

        // A with the identity at its right: when A is invertible, its reduction is the identity
        // with the inverse at its right.
        QMat aumentada = desde(f);
        for (int i = 0; i < a; ++i)
            for (int j = 0; j < a; ++j)
                aumentada[static_cast<std::size_t>(i)].push_back(Q{i == j ? 1 : 0, 1});
        int rango = 0;
        const QMat r = rref(aumentada, rango);
        // The rank of A by itself is what tells a singular matrix. The augmented one has rank a
        // whatever A is, because of its identity columns.
        int rangoIzq = 0;
        rref(desde(f), rangoIzq);

        Matr A = matrizDe(f, a);
        const int resultado = inversa(A, a);
        if (rangoIzq < a) {
            ++singulares;
            ASSERT_EQ(resultado, 0);
            ASSERT_EQ(filasDe(A, a, a), f) << "a singular matrix must stay unchanged";
            continue;
        }
        ASSERT_EQ(resultado, 1);
        QMat inv(static_cast<std::size_t>(a));
        // The inverse is the columns from a on.
        for (std::size_t i = 0; i < inv.size(); ++i)
            inv[i].assign(r[i].begin() + a, r[i].end());
        ASSERT_TRUE(igual(inv, filasDe(A, a, a)));
    }
    EXPECT_GT(singulares, 20); // the generator must exercise the singular path
}
