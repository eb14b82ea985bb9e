/*
 * Finds a pivot and clears its column, checking the indices and the pivot before any entry is
 * written.
 */
#include "matrix/pivote.h"

#include "services/salida.h"

int posNoNulo(Matr A, int col, int desde, int hasta)
{
    // An empty range, desde > hasta, gives -1.
    for (int r = desde; r <= hasta; ++r)
        if (A[r][col].num != 0)
            return r;
    return -1;
}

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
        imprimeLinea("\nERROR en pivoteo: pivote nulo.\n");
        return 0;
    }
    // Scale the pivot row, then clear the pivot column in every other row.
    alfaX(inverso(p), A[i], n);
    // With the pivot now 1, adding -A[r][j] times its row gives 0 there: rows (2, 4) and (3, 5)
    // become (1, 2) and (0, -1).
    for (int r = 0; r < m; ++r)
        if (r != i)
            XMasAlfaY(A[r], menos(A[r][j]), A[i], n);
    return 1;
}
