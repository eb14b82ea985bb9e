#include "matrix/gauss.h"

#include "matrix/con_fracciones.h"
#include "matrix/sin_fracciones.h"

#include <limits>

void erf(Matr A, int m, int n)
{
    // The integer road is the faster wherever it goes, and it says itself
    // whether it can take A; the road of fractions takes up what it left.
    const Entradas entradas = formaDeLasEntradas(A, m, n);
    const RecorridoEntero recorrido = caminoEntero(A, m, n, entradas);
    switch (recorrido.fin) {
    case FinDelCamino::terminado:
        return;
    case FinDelCamino::dejado:
        erfConFraccionesDesde(A, m, n, recorrido.hasta, Entradas::normalesDentro);
        return;
    case FinDelCamino::noTomado:
        erfConFraccionesDesde(A, m, n, Avance{}, entradas);
        return;
    }
}

void erfSinFracciones(Matr A, int m, int n) { erf(A, m, n); }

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
