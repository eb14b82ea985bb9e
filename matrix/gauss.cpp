#include "matrix/gauss.h"
#include "matrix/normal.h"
#include "rational/salida.h"

#include <cstdio>
#include <limits>

int posNoNulo(Matr A, int col, int desde, int hasta)
{
    for (int r = desde; r <= hasta; ++r)
        if (A[r][col].num != 0)
            return r;
    return -1;
}

namespace {

// What the pivot steps may take for granted about the entries.
enum class Entradas { cualesquiera, normales, normalesDentro };

// Clear the pivot column in the rows from desde on, but the pivot row.
void eliminaDesde(int desde, int i, int j, Matr A, int m, int n, Entradas& entradas)
{
    for (int r = desde; r < m; ++r) {
        if (r == i)
            continue;
        const rac alfa = menos(A[r][j]);
        if (entradas == Entradas::cualesquiera)
            XMasAlfaY(A[r], alfa, A[i], n);
        else if (!XMasAlfaYNormal(A[r], alfa, A[i], n, entradas == Entradas::normalesDentro))
            entradas = Entradas::normales;
    }
}

// Scale the pivot row, then clear the pivot column in every other row.
void pasoDePivote(int i, int j, Matr A, int m, int n, Entradas& entradas)
{
    alfaX(inverso(A[i][j]), A[i], n);
    eliminaDesde(0, i, j, A, m, n, entradas);
}

} // namespace

int pivoteo(int i, int j, Matr A, int m, int n)
{
    if (i < 0 || i >= m) {
        imprime("\nERROR en pivoteo: i = %d inadecuado; ", i);
        imprime("  m = %d\n\n", m);
        return 0;
    }
    if (j < 0 || j >= n) {
        imprime("\nERROR en pivoteo: j = %d inadecuado; ", j);
        imprime("  n = %d\n\n", n);
        return 0;
    }
    const rac p = A[i][j];
    if (p.num == 0) {
        imprime("\nERROR en pivoteo: pivote nulo.\n\n");
        return 0;
    }
    Entradas cualesquiera = Entradas::cualesquiera;
    pasoDePivote(i, j, A, m, n, cualesquiera);
    return 1;
}

void erf(Matr A, int m, int n)
{
    // A matrix of integers, or of rows that can be brought to them, goes the
    // integer road while it can. A printed matrix is in normal form, and the
    // pivot steps keep it so.
    const bool enteras = enterasDentro(A, m, n);
    Entradas entradas = Entradas::normalesDentro; // also as the road leaves them
    if (!enteras && !enFormaNormal(A, m, n))
        entradas = Entradas::cualesquiera;
    else if (!enteras && !entradasDentro(A, m, n))
        entradas = Entradas::normales;
    CaminoEntero camino;
    bool enCamino = entradas == Entradas::normalesDentro && empiezaCaminoEntero(A, m, n, enteras, camino);

    int i = 0;
    for (int j = 0; i < m && j < n; ++j) {
        if (A[i][j].num == 0) {
            const int r = posNoNulo(A, j, i + 1, m - 1);
            if (r == -1)
                continue;
            interXY(A[i], A[r], n);
            if (enCamino)
                intercambiaEnCamino(camino, i, r);
        }
        // What pivoteo does once its checks pass: here they always do.
        if (!enCamino) {
            pasoDePivote(i, j, A, m, n, entradas);
        } else if (const int desde = pasoEntero(i, j, A, m, n, camino); desde != -1) {
            enCamino = false;
            eliminaDesde(desde, i, j, A, m, n, entradas);
        }
        ++i;
    }
    if (enCamino)
        aRacionales(A, m, n, camino);
    dejaCaminoEntero(camino);
}

int inversa(Matr A, int a)
{
    if (a == 0)
        return 1;
    // [A | I] must fit beside the two matrices the run holds. An order whose
    // double overflows has no storage anyway.
    if (a > std::numeric_limits<int>::max() / 2 || !cabenEnMemoria({costeMatr(a, a), costeMatr(a, a), costeMatr(a, 2 * a)}))
        faltaMemoria();
    Matr B = creaMatr(a, 2 * a);
    if (B == nullptr)
        faltaMemoria();

    // [A | I]
    for (int i = 0; i < a; ++i) {
        for (int j = 0; j < a; ++j) {
            B[i][j] = A[i][j];
            B[i][a + j] = {0, 1};
        }
        B[i][a + i] = {1, 1};
    }
    erf(B, a, 2 * a);

    // A singular left block leaves its last row zero.
    if (B[a - 1][a - 1].num == 0)
        return 0;
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < a; ++j)
            A[i][j] = B[i][a + j];
    return 1;
}
