#pragma once

#include "runner/registro.h"

#include <cstddef>
#include <cstdint>
#include <string>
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
    bool empezada = false; // the session had its matrix whole
    Origen origen = Origen::teclado;
    std::string archivo;
    Matriz inicial;
    std::vector<Eslabon> eslabones;
    bool noInvertible = false; // code 200 found the last matrix singular
    Corte corte = Corte::ninguno;
    // The step under way when the session stopped, counted from 1 as the
    // menu took it (0: none), and what it was ({0}: none).
    int pasoCortado = 0;
    Paso enCurso = {0};
};

// The chain of a session, one arrow a step.
Cadena cadenaDe(const Historia& hist, bool agrupa);

// The same chain with consecutive additions from one row that clear one
// column over one arrow.
Cadena agrupada(Cadena cadena);

// The longest chain a worked solution is written for: a handout holds some
// dozens of arrows, and ten thousand, or a quarter of a million entries in
// all, are hundreds of pages (and, in HTML, some 40 MB).
inline constexpr std::size_t PASOS_MAXIMOS = 10000, ENTRADAS_MAXIMAS = 250000;

// Listens to a session and builds its chain as it goes, so that a long
// session is never held whole: beyond pasos arrows, or entradas entries in
// all its matrices, it keeps only their count, and the chain is too long to
// write.
class Encadenado : public Oyente {
public:
    explicit Encadenado(std::size_t pasos = SIZE_MAX - 1, std::size_t entradas = SIZE_MAX)
        : maximo_(pasos), entradas_(entradas)
    {
    }

    void inicio(Origen origen, const char* archivo, Matr A, int m, int n) override;
    void pide(const Paso& paso) override;
    void termina(Efecto efecto, Matr A, int m, int n) override;
    void rechaza(Pregunta) override {}
    void fin(Fin como, int estado) override;

    // The arrows of the chain as it stands, kept or not.
    std::size_t largo() const { return largo_; }
    std::size_t maximo() const { return maximo_; }
    bool demasiadoLarga() const { return largo_ > maximo_; }
    // How the session ended (Fin::finDeEntrada until it did).
    Fin comoAcabo() const { return fin_; }
    const Matriz& inicial() const { return cadena_.inicial; }
    // The chain, when it is not too long; the session must be over.
    Cadena cadena() &&;

    // The same steps, told from a Historia.
    void empieza(Origen origen, const std::string& archivo, Matriz inicial);
    void hecha(Efecto efecto, Matriz despues);

private:
    std::size_t maximo_, entradas_;
    Cadena cadena_;
    std::size_t largo_ = 0;
    bool hayQueDeshacer_ = false;
    int pedidos_ = 0;
    bool ultimaHecha_ = true;
    bool terminada_ = false;
    Fin fin_ = Fin::finDeEntrada;
};

} // namespace solucion
