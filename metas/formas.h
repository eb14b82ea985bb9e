#pragma once

#include "metas/fraccion.h"
#include "metas/meta.h"
#include "runner/registro.h"

#include <string>
#include <vector>

// The goals' checks, one for the grader, the generator and the page: a
// goal asks only which entries are 0 and which are 1, so a matrix of the
// program's rationals and one of the generator's fractions are judged by
// the same code.

enum class Entrada : unsigned char { cero, uno, otra };

struct Forma {
    int m = 0, n = 0;
    std::vector<Entrada> entradas = {}; // row by row

    Entrada en(int i, int j) const { return entradas[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)]; }
};

Forma formaDe(const Matriz& a);
Forma formaDe(const Tabla& t);

// What keeps the form from the goal, in words ("no es escalonada: la fila 2
// es nula y la 3 no"); empty when it meets it.
std::string faltaParaForma(Meta meta, const Forma& forma);

// The same for a matrix of a session. Only the goal reducida reads
// reducida, the exercise's own reduced form: that form is unique, so it is
// the one matrix that meets the goal.
std::string faltaParaMeta(Meta meta, const Matriz& a, const Matriz* reducida);

bool cumpleLaMeta(Meta meta, const Tabla& t);

// How many columns, from the left, are already as the goal needs them.
int columnasLogradas(Meta meta, const Matriz& a, const Matriz* reducida);
