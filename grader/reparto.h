#pragma once

#include "metas/meta.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corrector {

// The exercises of a class as its key, clave.csv, gives them out: each
// data file is in the docente/ folder of the exercise's own
// (ejercicio-07/docente/ej-07-k3q.txt). No input or output here: who reads
// the files (the command, a page) says where each name is and reads it.

struct DatosDeEjercicio {
    std::string rotulo; // how the table names it: its folder, or its data file's name
    std::string nombre; // its data file's name
    std::string bytes;  // that file's
    // Whose it is, when the key was written from a platform's sheet: the
    // participant's number and name; empty otherwise.
    std::string participante = {};
    std::string nombreDelParticipante = {};
};

struct Clase {
    std::vector<DatosDeEjercicio> ejercicios;
    std::optional<Meta> meta; // the goal the key gives
    bool conClave = false;
    std::string error;        // why it cannot be read, in words; empty when it can
};

// The data file of that name in the docente/ folder of one of the class's
// exercises: that exercise's folder, and the file's bytes or why they
// cannot be read; nothing when no exercise has it.
struct DatosHallados {
    std::string carpeta, bytes, error;
};
using BuscaDatos = std::function<std::optional<DatosHallados>(const std::string& nombre)>;

// The class of the key's text. clave and carpeta name the key and its
// folder in the words said.
Clase claseDeClave(const std::string& texto, const std::string& clave, const std::string& carpeta, const BuscaDatos& busca);

// Why a data file of a class is no matrix.
std::string noEsDatosDeClase(const std::string& rotulo, const std::string& nombre);

} // namespace corrector
