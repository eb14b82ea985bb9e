#pragma once

#include "solution/sistema.h"
#include "solution/solucion.h"

#include <string>
#include <vector>

namespace solucion {

// One walk of the worked solution for every format: the walk puts the parts
// in order, and each format's table says how each part is written.

// The parts of a worked solution, each already in its format.
struct Partes {
    std::string titulo;             // "Solución: " and the name, escaped
    const Cadena* cadena = nullptr; // nullptr: the session never had its matrix
    // The first matrix, then each arrow with the matrix after it.
    std::vector<std::string> piezas;
    // The sentences after the chain, or the one saying there is none.
    std::vector<std::string> avisos;
    const Encabezado* encabezado = nullptr; // what a grader puts above the chain
};

struct Escritor {
    std::string (*nombre)(const std::string& archivo);
    std::string (*matriz)(const Matriz& a, int barra);
    // An arrow and what it carries, put before the matrix after it.
    std::string (*flecha)(const Eslabon& eslabon, const Notacion& notacion);
    // A step named inside a sentence ("" for codes 100 and 200).
    std::string (*operacion)(const Paso& paso, const Notacion& notacion);
    std::string (*documento)(const Partes& partes, const Opciones& opciones);
    const EstiloDeSistema* sistema;
};

// The chain as the session left it, one arrow a step; grouped here when
// opciones ask.
std::string escrita(Cadena cadena, const Opciones& opciones, const Escritor& escritor,
                    const Encabezado* encabezado = nullptr);

// The bytes of the pieces and sentences, to make room for the document at once.
std::size_t largoDe(const Partes& partes);

// What an arrow carries in the plain formats, between blank lines: the name
// of code 100 or 200, or each step as paso writes it, entre between them.
std::string flechaPlana(const Eslabon& eslabon, const Notacion& notacion,
                        std::string (*paso)(const Paso&, const Notacion&), const std::string& entre);

// The document of the plain formats: the title line after its mark, then
// each part after a blank line.
std::string documentoPlano(const std::string& marca, const Partes& partes);

} // namespace solucion
