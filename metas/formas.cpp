/*
 * Tells whether a matrix meets a goal, says in words what it lacks, and counts the columns from
 * the left that already meet it. Both matrix types are first turned into a Forma, which keeps of
 * each entry only whether it is 0, 1 or something else, so one set of tests serves both. The tests
 * return the first defect they meet, and an empty string means the goal is met. That pattern
 * cannot show which matrix a reduced form belongs to, so where the expected one is given the
 * entries themselves are compared.
 */
#include "metas/formas.h"

namespace {

std::string filaYColumna(int i, int j) { return "(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ")"; }

Entrada entradaDe(std::int64_t num, std::int64_t den)
{
    // Holds for fractions not in lowest terms too: 0/5 is cero and 2/2 is uno.
    return num == 0 ? Entrada::cero : num == den ? Entrada::uno : Entrada::otra;
}

// The column of each row's first non-zero entry; -1 for a zero row.
std::vector<int> pivotes(const Forma& a)
{
    std::vector<int> p(static_cast<std::size_t>(a.m), -1);
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n && p[static_cast<std::size_t>(i)] < 0; ++j)
            if (a.en(i, j) != Entrada::cero)
                p[static_cast<std::size_t>(i)] = j;
    return p;
}

std::string faltaEscalonada(const std::vector<int>& p)
{
    // Comparing neighbours is enough: pivots that grow at each step grow throughout, and the first
    // non-zero row after any zero rows has one just above it. As i counts from 0, it is also the
    // upper row's number counted from 1: pivots {0,2,1} report row 3 against row 2.
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int arriba = p[i - 1], aqui = p[i];
        if (aqui < 0)
            continue;
        if (arriba < 0)
            return "no es escalonada: la fila " + std::to_string(i) + " es nula y la " + std::to_string(i + 1) + " no";
        if (aqui <= arriba)
            return "no es escalonada: el pivote de la fila " + std::to_string(i + 1) +
                   " no está a la derecha del de la fila " + std::to_string(i);
    }
    return "";
}

std::string faltaReducida(const Forma& a)
{
    const std::vector<int> p = pivotes(a);
    if (std::string falta = faltaEscalonada(p); !falta.empty())
        return falta;
    for (int i = 0; i < a.m; ++i) {
        const int j = p[static_cast<std::size_t>(i)];
        // The echelon test has passed, so every row after a zero row is zero as well.
        if (j < 0)
            break;
        if (a.en(i, j) != Entrada::uno)
            return "un pivote no es 1: el de la fila " + std::to_string(i + 1);
        // Only the rows above need a look, since echelon form already leaves zeros below each
        // pivot.
        for (int k = 0; k < i; ++k)
            if (a.en(k, j) != Entrada::cero)
                return "no es reducida: sobre el pivote de la fila " + std::to_string(i + 1) + " hay una entrada no nula";
    }
    return "";
}

std::string faltaTriangular(const Forma& a)
{
    // Goes column by column, so the entry reported is the leftmost bad one, not the uppermost. In
    // a wide matrix the columns from the last row's on have nothing below the diagonal and pass.
    for (int j = 0; j < a.n; ++j)
        for (int i = j + 1; i < a.m; ++i)
            if (a.en(i, j) != Entrada::cero)
                return "no es triangular: la entrada " + filaYColumna(i, j) + " no es 0";
    return "";
}

bool deIdentidad(const Forma& a, int i, int j) { return a.en(i, j) == (i == j ? Entrada::uno : Entrada::cero); }

std::string faltaIdentidad(const Forma& a)
{
    if (a.m != a.n)
        return "no es la identidad: no es cuadrada";
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            if (!deIdentidad(a, i, j))
                return "no es la identidad: la entrada " + filaYColumna(i, j) + (i == j ? " no es 1" : " no es 0");
    return "";
}

// Reads b at a's positions, so both must have the same shape; columnaLograda checks that before
// calling.
bool columnaIgual(const Matriz& a, const Matriz& b, int j)
{
    for (int i = 0; i < a.m; ++i)
        if (!mismaEntrada(a.en(i, j), b.en(i, j)))
            return false;
    return true;
}

bool columnaDeIdentidad(const Forma& a, int j)
{
    for (int i = 0; i < a.m; ++i)
        if (!deIdentidad(a, i, j))
            return false;
    // Past the last row a column has no diagonal entry, so an all-zero one gets through the loop
    // though it is no column of the identity. The third column of a 2 by 3 matrix is refused here.
    return j < a.m;
}

bool ceroBajoLaDiagonal(const Forma& a, int j)
{
    for (int i = j + 1; i < a.m; ++i)
        if (a.en(i, j) != Entrada::cero)
            return false;
    return true;
}

// Every left part of a matrix that meets the goal meets it too: what counts
// is the first column where the left part stops meeting it.
bool columnaLograda(Meta meta, const Matriz& a, const Forma& forma, const Matriz* reducida, int j)
{
    switch (meta) {
    case Meta::reducida:
        // With no expected form, or one of another shape, no column counts as reached.
        return reducida != nullptr && reducida->m == a.m && reducida->n == a.n && columnaIgual(a, *reducida, j);
    case Meta::triangular:
        return ceroBajoLaDiagonal(forma, j);
    case Meta::identidad:
        return columnaDeIdentidad(forma, j);
    case Meta::escalonada:
        break; // by its pivots, below
    }
    return false;
}

// The widest left part in echelon form. Two rows in a row break it from the
// column of the lower one's pivot on, when the upper one is zero there or
// has its pivot no further left.
int columnasEscalonadas(const std::vector<int>& p, int n)
{
    // With pivots {0,2,1} and n = 4, the third row breaks the form from column 1 on, so k is 1.
    // The smallest such column over all neighbouring pairs wins, and n is left when no pair breaks
    // it.
    int k = n;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int arriba = p[i - 1], aqui = p[i];
        if (aqui >= 0 && (arriba < 0 || aqui <= arriba) && aqui < k)
            k = aqui;
    }
    return k;
}

} // namespace

Forma formaDe(const Matriz& a)
{
    Forma f{a.m, a.n};
    f.entradas.reserve(a.entradas.size());
    for (const rac& x : a.entradas)
        f.entradas.push_back(entradaDe(x.num, x.den));
    return f;
}

Forma formaDe(const Tabla& t)
{
    Forma f{filasDe(t), columnasDe(t)};
    for (const auto& fila : t)
        for (const Fraccion& x : fila)
            f.entradas.push_back(entradaDe(x.num, x.den));
    return f;
}

std::string faltaParaForma(Meta meta, const Forma& forma)
{
    switch (meta) {
    case Meta::reducida:
        return faltaReducida(forma);
    case Meta::escalonada:
        return faltaEscalonada(pivotes(forma));
    case Meta::triangular:
        return faltaTriangular(forma);
    case Meta::identidad:
        return faltaIdentidad(forma);
    }
    return "";
}

std::string faltaParaMeta(Meta meta, const Matriz& a, const Matriz* reducida)
{
    // The form is judged first, so the comparison below speaks only of a matrix that is reduced
    // but is not the expected one. Without reducida the form alone decides.
    std::string falta = faltaParaForma(meta, formaDe(a));
    // Only another start could give another reduced form.
    if (falta.empty() && meta == Meta::reducida && reducida != nullptr && !(a == *reducida))
        return "no es la forma reducida de la matriz del ejercicio";
    return falta;
}

// Judges by the pattern alone: for the reduced goal, any matrix in reduced form passes, whichever
// matrix it came from.
bool cumpleLaMeta(Meta meta, const Tabla& t) { return faltaParaForma(meta, formaDe(t)).empty(); }

int columnasLogradas(Meta meta, const Matriz& a, const Matriz* reducida)
{
    const Forma forma = formaDe(a);
    // Echelon form depends on how rows relate, not on one column at a time, so it is worked out
    // from the pivots in one go.
    if (meta == Meta::escalonada)
        return columnasEscalonadas(pivotes(forma), a.n);
    // Stops at the first column that fails; good columns to the right of it do not count, so good,
    // bad, good gives 1.
    int k = 0;
    while (k < a.n && columnaLograda(meta, a, forma, reducida, k))
        ++k;
    return k;
}
