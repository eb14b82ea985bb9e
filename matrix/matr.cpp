#include "matrix/matr.h"

#include "rational/proceso.h"
#include "rational/salida.h"

#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace {

// An overcommitting allocator would hand out more than the machine has and
// the run would die while the rows are made; refuse such a size up front.
bool cabeEnMemoria(int filas, int cols)
{
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long tamPagina = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamPagina <= 0)
        return true;
    const std::uint64_t fisica = static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(tamPagina);
    const std::uint64_t porFila = 8 + 8 * static_cast<std::uint64_t>(cols) + 16;
    return filas == 0 || porFila <= fisica / static_cast<std::uint64_t>(filas);
}

} // namespace

Matr creaMatr(int filas, int cols)
{
    if (filas < 0 || cols < 0 || !cabeEnMemoria(filas, cols))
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

void A_iglB(Matr A, Matr B, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            A[i][j] = B[i][j];
}

void faltaMemoria()
{
    imprime("\n MEMORIA INSUFICIENTE.\n\n");
    terminaProceso(1);
}
