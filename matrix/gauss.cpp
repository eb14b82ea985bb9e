#include "matrix/gauss.h"

#include "matrix/con_fracciones.h"
#include "matrix/sin_fracciones.h"
#include "services/salida.h"

#include <limits>

int posNoNulo(Matr A, int col, int desde, int hasta)
{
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
    for (int r = 0; r < m; ++r)
        if (r != i)
            XMasAlfaY(A[r], menos(A[r][j]), A[i], n);
    return 1;
}

void erf(Matr A, int m, int n)
{
    // The integer road while it can, the road of fractions for the rest:
    // both give the values and the reports of the plain reduction.
    const Entradas entradas = formaDeLasEntradas(A, m, n);
    Avance hasta;
    switch (erfSinFracciones(A, m, n, entradas, hasta)) {
    case FinDelCamino::terminado:
        return;
    case FinDelCamino::dejado:
        erfConFracciones(A, m, n, hasta, Entradas::normalesDentro);
        return;
    case FinDelCamino::noTomado:
        erfConFracciones(A, m, n, Avance{}, entradas);
        return;
    }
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
