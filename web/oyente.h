#pragma once

#include "dialogue/sucesos.h"
#include "runner/registro.h"

// The session typed in the page tells the page what happens (Module.suceso),
// for its panel of the matrix and its history: each step in the usual
// notation, and each matrix up to 20 x 20 as its entries (num, den, row by
// row). A larger one only by its size: its printing is the cost of its
// session, and its copy would be one more. And to the tutor's follower
// (web/seguida.h), whole.
class OyenteDeLaPagina : public Oyente {
public:
    void inicio(Origen origen, const char* archivo, Matr A, int m, int n) override;
    void pide(const Paso& paso) override;
    void termina(Efecto efecto, Matr A, int m, int n) override;
    void rechaza(Pregunta pregunta) override;
    void fin(Fin como, int estado) override;

private:
    void pasaAlTutor();

    Paso ultimo_ = {0};
    Anotador anotador_;
};
