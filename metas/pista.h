#pragma once

#include "dialogue/sucesos.h"
#include "metas/estrategia.h"
#include "notation/notacion.h"
#include "runner/registro.h"

#include <string>

// A hint on request: the strategy's next step from a session's matrix, as
// the student would type it and why. It is never applied here.
struct Pista {
    Siguiente::Estado estado = Siguiente::Estado::cumplida;
    Paso paso = {0};   // as the menu takes it, rows from 1; with estado paso only
    std::string texto; // in the class notation: "F₂ → F₂ − 3·F₁"
    std::string razon; // one line: "para anular la entrada (2,1) bajo el pivote"
};

// A session's matrix in fractions, for the strategy.
Tabla tablaDeMatriz(const Matriz& a);

// Back again: every entry must fit the program's rationals.
Matriz matrizDeTabla(const Tabla& t);

// A step whose constant the program's rationals cannot hold is no hint:
// estado desborda.
Pista pistaPara(const Matriz& a, Meta meta, const Notacion& notacion = {});
