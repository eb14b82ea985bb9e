/*
 * Prices a matrix before making it. The cost functions count the pointer array and one block per
 * row in arithmetic that saturates, the total is compared with the process's memory, and only then
 * does creaMatr allocate. A refusal comes back as nullptr, and faltaMemoria ends the run for
 * callers that cannot go on.
 */
#include "matrix/matr.h"

#include "services/plataforma.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <cstdio>

namespace {

// Sums and products that stop at the largest value: a cost beyond any
// memory stays beyond it.
std::uint64_t sumaTope(std::uint64_t a, std::uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
// Dividing first finds the overflow before a * b can wrap; b != 0 guards that division.
std::uint64_t productoTope(std::uint64_t a, std::uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; }

} // namespace

std::uint64_t costeMatr(int filas, int cols)
{
    if (filas < 0 || cols < 0)
        return UINT64_MAX;
    const std::uint64_t punteros = bloqueDeMemoria(productoTope(static_cast<std::uint64_t>(filas), sizeof(rac*)));
    const std::uint64_t fila = bloqueDeMemoria(productoTope(static_cast<std::uint64_t>(cols), sizeof(rac)));
    return sumaTope(punteros, productoTope(static_cast<std::uint64_t>(filas), fila));
}

bool cabenEnMemoria(std::initializer_list<std::uint64_t> costes)
{
    std::uint64_t total = 0;
    for (const std::uint64_t c : costes)
        total = sumaTope(total, c);
    const std::uint64_t memoria = memoriaDelProceso();
    // A reading of 0 sets no limit: any total passes.
    return memoria == 0 || total <= memoria;
}

Matr creaMatr(int filas, int cols)
{
    // These bounds also keep the byte counts below from wrapping size_t.
    if (filas < 0 || cols < 0 || static_cast<std::uint64_t>(filas) > SIZE_MAX / sizeof(rac*) ||
        static_cast<std::uint64_t>(cols) > SIZE_MAX / sizeof(rac) || !cabenEnMemoria({costeMatr(filas, cols)}))
        return nullptr;
    Matr A = static_cast<Matr>(reservaMemoria(static_cast<std::size_t>(filas) * sizeof(rac*)));
    if (A == nullptr)
        return nullptr;
    for (int i = 0; i < filas; ++i) {
        A[i] = static_cast<rac*>(reservaMemoria(static_cast<std::size_t>(cols) * sizeof(rac)));
        if (A[i] == nullptr)
            return nullptr;
    }
    return A;
}

// Copies entries, not row pointers, so each matrix keeps its own rows.
void A_iglB(Matr A, Matr B, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            A[i][j] = B[i][j];
}

void faltaMemoria()
{
    imprimeLinea("\n MEMORIA INSUFICIENTE.\n");
    terminaProceso(ESTADO_FALLO, Causa::sinMemoria);
}
