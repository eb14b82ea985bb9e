#include "matrix/con_fracciones.h"

#include "matrix/filas_normales.h"
#include "matrix/pivote.h"
#include "services/proceso.h"

namespace {

// The pivot row's non-zero entries, the only ones a row operation of the
// step changes when every entry is in normal form and within the limit; so
// a step costs what it changes. Scratch: without it, every column.
struct NoNulas {
    int* columnas;
    int cuantas;
};

void anotaNoNulas(const rac* Y, int n, NoNulas& noNulas)
{
    noNulas.cuantas = 0;
    if (noNulas.columnas != nullptr)
        for (int k = 0; k < n; ++k)
            if (Y[k].num != 0)
                noNulas.columnas[noNulas.cuantas++] = k;
}

// Clear the pivot column in the rows from desde on, but the pivot row.
void limpiaColumna(int i, int j, int desde, Matr A, int m, int n, Entradas& entradas, NoNulas& noNulas)
{
    if (entradas >= Entradas::normalesDentro)
        anotaNoNulas(A[i], n, noNulas);
    for (int r = desde; r < m; ++r) {
        if (r == i)
            continue;
        const rac alfa = menos(A[r][j]);
        if (entradas < Entradas::normalesDentro)
            XMasAlfaYNormal(A[r], alfa, A[i], n);
        else if (!XMasAlfaYNormalDentro(A[r], alfa, A[i], n, noNulas.columnas, noNulas.cuantas))
            entradas = Entradas::normales;
    }
}

// pivoteo's step, once its checks have passed, on entries in normal form.
void pivoteoNormal(int i, int j, Matr A, int m, int n, Entradas& entradas, NoNulas& noNulas)
{
    alfaX(inverso(A[i][j]), A[i], n);
    limpiaColumna(i, j, 0, A, m, n, entradas, noNulas);
}

} // namespace

Entradas formaDeLasEntradas(Matr A, int m, int n)
{
    Entradas forma = Entradas::enteras;
    for (int i = 0; i < m; ++i) {
        for (int k = 0; k < n; ++k) {
            const rac r = A[i][k];
            if (r.den == 1 && dentroDelLimite(r.num))
                continue; // the common case, at once
            if (!esNormal(r))
                return Entradas::cualesquiera;
            if (!dentroDelLimite(r))
                forma = Entradas::normales;
            else if (forma == Entradas::enteras)
                forma = Entradas::normalesDentro;
        }
    }
    return forma;
}

void erfConFracciones(Matr A, int m, int n) { erfConFraccionesDesde(A, m, n, Avance{}, formaDeLasEntradas(A, m, n)); }

void erfConFraccionesDesde(Matr A, int m, int n, Avance desde, Entradas entradas)
{
    NoNulas noNulas{nullptr, 0};
    if (entradas >= Entradas::normalesDentro)
        noNulas.columnas = static_cast<int*>(reservaTemporal(static_cast<std::size_t>(n) * sizeof(int)));

    // A step left half done is finished first.
    int i = desde.i, j = desde.j;
    if (desde.fila >= 0) {
        limpiaColumna(i, j, desde.fila, A, m, n, entradas, noNulas);
        ++i;
        ++j;
    }
    for (; i < m && j < n; ++j) {
        if (A[i][j].num == 0) {
            const int r = posNoNulo(A, j, i + 1, m - 1);
            if (r == -1)
                continue; // no pivot in this column
            interXY(A[i], A[r], n);
        }
        // The checks of pivoteo always pass here: i and j are in range and
        // the pivot is not zero.
        if (entradas == Entradas::cualesquiera)
            pivoteo(i, j, A, m, n);
        else
            pivoteoNormal(i, j, A, m, n, entradas, noNulas);
        ++i;
    }
    liberaTemporal(noNulas.columnas);
}
