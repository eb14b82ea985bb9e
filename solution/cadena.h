#pragma once

#include "runner/registro.h"

#include <vector>

namespace solucion {

// The worked solution as data, before any format: the path of matrices that
// stands at the end of a session (an undo takes back the step it undid),
// each arrow with what was done over it, and where the session stopped when
// it did not reach its end. Every writer reads this, so that each format
// shows the same chain.

// One arrow of the chain and the matrix after it.
struct Eslabon {
    // The row operations over the arrow: one, or, grouped, the additions
    // from one row that clear one column. Empty for codes 100 and 200.
    std::vector<Paso> pasos;
    Efecto efecto = Efecto::hecho; // hecho, reducida or inversa
    Matriz matriz;
};

// Why a session stopped before its end.
enum class Corte {
    ninguno,        // it ended by code 0, 100 or 200
    desbordamiento, // an overflow, in the step under way
    sinMemoria,     // no memory, in the step under way
    sinCodigo0,     // the answers ran out first
};

struct Cadena {
    Matriz inicial;
    std::vector<Eslabon> eslabones;
    bool noInvertible = false; // code 200 found the last matrix singular
    Corte corte = Corte::ninguno;
    // The step under way when the session stopped, counted from 1 as the
    // menu took it (0: none), and what it was.
    int pasoCortado = 0;
    Paso paso = {0};
};

// hist must have started (its matrix read whole).
Cadena cadenaDe(const Historia& hist, bool agrupa);

} // namespace solucion
