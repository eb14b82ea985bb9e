#pragma once

#include "dialogue/sucesos.h"

#include <string>
#include <vector>

// A session as data: what its dialogue told, in order, kept as plain
// records that outlive the run (its matrices copied), and folded into the
// steps that the grader, the worked solution and the page read.

// The same entry as written: the matrices told are in normal form, where
// that is the same value.
inline bool mismaEntrada(const rac& a, const rac& b) { return a.num == b.num && a.den == b.den; }

// A copy of a matrix, entries row by row.
struct Matriz {
    int m = 0, n = 0;
    std::vector<rac> entradas = {};

    const rac& en(int i, int j) const { return entradas[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)]; }
    bool operator==(const Matriz& otra) const;
};

Matriz copiaDe(Matr A, int m, int n);

struct Suceso {
    enum class Tipo { inicio, pide, termina, rechaza, fin };
    Tipo tipo = Tipo::inicio;
    Origen origen = Origen::teclado; // inicio
    std::string archivo = {};        // inicio
    Paso paso = {0};                 // pide
    Efecto efecto = Efecto::hecho; // termina
    Pregunta pregunta = Pregunta::menu;     // rechaza
    Fin fin = Fin::codigo0;                 // fin
    int estado = 0;                         // fin
    Matriz matriz = {};                     // inicio, termina
};

// Listens to a session and keeps what it told.
class Anotador : public Oyente {
public:
    std::vector<Suceso> sucesos;

    void inicio(Origen origen, const char* archivo, Matr A, int m, int n) override;
    void pide(const Paso& paso) override;
    void termina(Efecto efecto, Matr A, int m, int n) override;
    void rechaza(Pregunta pregunta) override;
    void fin(Fin como, int estado) override;
};

// One step of a session: what was asked, and, when it was carried out
// (an overflow leaves it undone), what it gave and the matrix after it.
struct Etapa {
    Paso paso;
    bool hecha = false;
    Efecto efecto = Efecto::hecho;
    Matriz despues = {};
    int rechazos = 0; // answers refused while it was asked
};

struct Historia {
    bool empezada = false; // the matrix was read whole
    Origen origen = Origen::teclado;
    std::string archivo;
    Matriz inicial;
    std::vector<Etapa> etapas;
    int rechazos = 0; // every answer refused, at the menu and the prompts
    bool terminada = false;
    Fin fin = Fin::finDeEntrada;
    int estado = 1;

    // The matrix as it stands: after the last step carried out.
    const Matriz& actual() const;
};

Historia historiaDe(const std::vector<Suceso>& sucesos);
