/*
 * Measures a matrix against a goal in two ways: faltaParaMeta gives the first obstacle in words,
 * or an empty string, and columnasLogradas counts the columns that already fit, from the left.
 * Each picks its test by the Meta value, so a new goal needs a branch in both and a place in the
 * functions that deal with names. The echelon tests work on the pivots that pivotes finds, not on
 * the matrix itself, and the reduced test starts with the echelon one. Rows and columns count from
 * 0 in the code and from 1 in the messages.
 */
#include "grader/meta.h"

#include <vector>

namespace corrector {

namespace {

bool esCero(const rac& r) { return r.num == 0; }
// The test against 0 keeps 0/0 from passing as a one; 3/3 passes without being simplified first.
bool esUno(const rac& r) { return r.num != 0 && r.num == r.den; }

std::string filaYColumna(int i, int j) { return "(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ")"; }

// The column of each row's first non-zero entry; -1 for a zero row.
std::vector<int> pivotes(const Matriz& a)
{
    // Here -1 also means "not found yet": the inner loop runs while the row's value is negative,
    // so it stops at the first non-zero entry.
    std::vector<int> p(static_cast<std::size_t>(a.m), -1);
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n && p[static_cast<std::size_t>(i)] < 0; ++j)
            if (!esCero(a.en(i, j)))
                p[static_cast<std::size_t>(i)] = j;
    return p;
}

std::string faltaEscalonada(const std::vector<int>& p)
{
    // Comparing neighbours is enough, since a non-zero row right under a zero one is refused at
    // once. With pivots {0, 2, 1} the pair at i = 2 fails because 1 <= 2, and the message names
    // rows 3 and 2.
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

std::string faltaReducida(const Matriz& a, const Matriz* reducida)
{
    const std::vector<int> p = pivotes(a);
    if (std::string falta = faltaEscalonada(p); !falta.empty())
        return falta;
    // Past the echelon test the zero rows are all at the bottom, so the first one ends the loop,
    // and the entries below a pivot are already zero, so only those above it are left to check.
    for (int i = 0; i < a.m; ++i) {
        const int j = p[static_cast<std::size_t>(i)];
        if (j < 0)
            break;
        if (!esUno(a.en(i, j)))
            return "un pivote no es 1: el de la fila " + std::to_string(i + 1);
        for (int k = 0; k < i; ++k)
            if (!esCero(a.en(k, j)))
                return "no es reducida: sobre el pivote de la fila " + std::to_string(i + 1) + " hay una entrada no nula";
    }
    // Only another start could give another reduced form.
    if (reducida != nullptr && !(a == *reducida))
        return "no es la forma reducida de la matriz del ejercicio";
    return "";
}

std::string faltaTriangular(const Matriz& a)
{
    // Goes column by column, so the entry named is in the leftmost column that fails. Columns from
    // a.m - 1 on have nothing below the diagonal and pass.
    for (int j = 0; j < a.n; ++j)
        for (int i = j + 1; i < a.m; ++i)
            if (!esCero(a.en(i, j)))
                return "no es triangular: la entrada " + filaYColumna(i, j) + " no es 0";
    return "";
}

std::string faltaIdentidad(const Matriz& a)
{
    if (a.m != a.n)
        return "no es la identidad: no es cuadrada";
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            if (i == j ? !esUno(a.en(i, j)) : !esCero(a.en(i, j)))
                return "no es la identidad: la entrada " + filaYColumna(i, j) + (i == j ? " no es 1" : " no es 0");
    return "";
}

// Reads b with a's row count, so b must have at least as many rows and a column j; columnaLograda
// compares the sizes before it calls this.
bool columnaIgual(const Matriz& a, const Matriz& b, int j)
{
    for (int i = 0; i < a.m; ++i)
        if (!mismaEntrada(a.en(i, j), b.en(i, j)))
            return false;
    return true;
}

bool columnaDeIdentidad(const Matriz& a, int j)
{
    for (int i = 0; i < a.m; ++i)
        if (i == j ? !esUno(a.en(i, j)) : !esCero(a.en(i, j)))
            return false;
    // A zero column to the right of the last row gets through the loop but has no 1: in a 2x3
    // matrix, j = 2 is refused here.
    return j < a.m;
}

bool ceroBajoLaDiagonal(const Matriz& a, int j)
{
    for (int i = j + 1; i < a.m; ++i)
        if (!esCero(a.en(i, j)))
            return false;
    return true;
}

// Every left part of a matrix that meets the goal meets it too: what counts
// is the first column where the left part stops meeting it.
bool columnaLograda(Meta meta, const Matriz& a, const Matriz* reducida, int j)
{
    // With no reduced form given, or one of another size, no column counts for the goal reducida.
    switch (meta) {
    case Meta::reducida:
        return reducida != nullptr && reducida->m == a.m && reducida->n == a.n && columnaIgual(a, *reducida, j);
    case Meta::triangular:
        return ceroBajoLaDiagonal(a, j);
    case Meta::identidad:
        return columnaDeIdentidad(a, j);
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
    // Keeps the smallest breaking column, since a lower pair of rows can break further left than
    // an upper one. Pivots {0, -1, 2} with n = 4 give 2: the third row's pivot stands under a zero
    // row.
    int k = n;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int arriba = p[i - 1], aqui = p[i];
        if (aqui >= 0 && (arriba < 0 || aqui <= arriba) && aqui < k)
            k = aqui;
    }
    return k;
}

} // namespace

std::optional<Meta> metaDeNombre(std::string_view nombre)
{
    // The names come from nombreDeMeta and must match exactly, so a goal is read by the same word
    // it is written with.
    for (Meta meta : {Meta::reducida, Meta::escalonada, Meta::triangular, Meta::identidad})
        if (nombre == nombreDeMeta(meta))
            return meta;
    return std::nullopt;
}

const char* nombreDeMeta(Meta meta)
{
    switch (meta) {
    case Meta::reducida:
        return "reducida";
    case Meta::escalonada:
        return "escalonada";
    case Meta::triangular:
        return "triangular";
    case Meta::identidad:
        return "identidad";
    }
    return "";
}

std::string faltaParaMeta(Meta meta, const Matriz& a, const Matriz* reducida)
{
    switch (meta) {
    case Meta::reducida:
        return faltaReducida(a, reducida);
    case Meta::escalonada:
        return faltaEscalonada(pivotes(a));
    case Meta::triangular:
        return faltaTriangular(a);
    case Meta::identidad:
        return faltaIdentidad(a);
    }
    return "";
}

int columnasLogradas(Meta meta, const Matriz& a, const Matriz* reducida)
{
    if (meta == Meta::escalonada)
        return columnasEscalonadas(pivotes(a), a.n);
    // Stops at the first column that fails: later columns are not counted even if they would pass.
    int k = 0;
    while (k < a.n && columnaLograda(meta, a, reducida, k))
        ++k;
    return k;
}

std::string listaDeMetas()
{
    return std::string(nombreDeMeta(Meta::reducida)) + ", " + nombreDeMeta(Meta::escalonada) + ", " +
           nombreDeMeta(Meta::triangular) + " o " + nombreDeMeta(Meta::identidad);
}

std::string entreComillas(const std::string& texto) { return "«" + texto + "»"; }

} // namespace corrector
