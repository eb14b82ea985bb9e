#pragma once

#include "grader/corregido.h"
#include "grader/ejercicio.h"
#include "runner/registro.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Records passed from one run of the page's program to the next through
// the page, as bytes: the exercise's matrices, each file's grading. Only
// these runs write and read them, so the form is theirs alone.

class Empaque {
public:
    void entero(int valor);
    void texto(const std::string& valor);
    void matriz(const Matriz& valor);
    void corregido(const corrector::Corregido& valor);
    void ejercicio(const corrector::Ejercicio& valor); // its matrices only
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads what an Empaque wrote, in the same order; past the end, zeros and
// empty texts.
class Desempaque {
public:
    explicit Desempaque(const std::string& bytes) : bytes_(bytes) {}
    int entero();
    std::string texto();
    Matriz matriz();
    corrector::Corregido corregido();
    // Its matrices; its name and data file as given.
    corrector::Ejercicio ejercicio(std::string nombre, std::string datos);
    bool quedan() const { return posicion_ < bytes_.size(); }
    std::size_t restantes() const { return bytes_.size() - posicion_; }

private:
    const std::string& bytes_;
    std::size_t posicion_ = 0;
};
