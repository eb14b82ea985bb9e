/*
 * Builds an invertible integer matrix from a seed by drawing two unit triangular factors and a row
 * order and multiplying them, so that its determinant is 1 or -1.
 */
#include "matrices.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

MatrizEntera producto(const MatrizEntera& a, const MatrizEntera& b)
{
    const std::size_t n = a.size();
    MatrizEntera c(n, std::vector<int>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t j = 0; j < n; ++j)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

} // namespace

MatrizEntera matrizDePrueba(unsigned semilla, int orden)
{
    const auto n = static_cast<std::size_t>(orden);
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> entrada(-1, 1);
    MatrizEntera l(n, std::vector<int>(n, 0)), u = l, p = l;
    for (std::size_t i = 0; i < n; ++i) {
        l[i][i] = u[i][i] = 1;
        // One generator feeds both factors in turn and then the shuffle, so reordering these draws
        // changes the matrix that a given seed yields.
        for (std::size_t j = 0; j < i; ++j) {
            l[i][j] = entrada(azar);
            u[j][i] = entrada(azar);
        }
    }
    std::vector<std::size_t> orden_filas(n);
    std::iota(orden_filas.begin(), orden_filas.end(), 0);
    std::shuffle(orden_filas.begin(), orden_filas.end(), azar);
    for (std::size_t i = 0; i < n; ++i)
        p[i][orden_filas[i]] = 1;
    return producto(p, producto(l, u));
}
