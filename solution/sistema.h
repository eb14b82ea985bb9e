#pragma once

#include "runner/registro.h"

#include <string>
#include <vector>

namespace solucion {

// What the reduced row-echelon form of an augmented system [A | b] (its
// last column b) says of the system: its one solution, its solutions in
// terms of the free unknowns, or the row that says 0 = 1. Shared by every
// format of the worked solution and by the page.

struct Sistema {
    enum class Tipo { noReducida, unica, infinitas, incompatible };
    Tipo tipo = Tipo::noReducida;
    int filaIncompatible = 0; // from 1: the row that says 0 = 1
    std::vector<int> libres;  // the free unknowns, from 0
    // An unknown that is not free: x = constante + the sum of coeficientes[k]
    // times the free unknown libres[k].
    struct Despeje {
        int incognita; // from 0
        rac constante;
        std::vector<rac> coeficientes;
    };
    std::vector<Despeje> despejes;
};

// a must have a column of unknowns besides b.
Sistema sistemaDe(const Matriz& a);

// How a format writes the pieces of the sentence.
struct EstiloDeSistema {
    std::string (*incognita)(int k); // x₁ for k = 0
    std::string (*numero)(rac r);    // a positive number: "3", "1/3"
    std::string (*coeficiente)(rac r); // a positive number before an unknown: "" for 1
    const char* mas;
    const char* menos;    // between two terms
    const char* negativo; // before a lone term
    std::string (*formula)(const std::string& formula); // the math within the sentence
};

// The sentence: "El sistema tiene una sola solución: x₁ = 2, x₂ = −1/3."
std::string fraseDelSistema(const Sistema& sistema, const EstiloDeSistema& estilo);

// The same in plain text, for a matrix: what the page shows under it.
std::string sistemaEnTexto(const Matriz& a);

// The plain text's style, for the writers of text.
extern const EstiloDeSistema SISTEMA_EN_TEXTO;

} // namespace solucion
