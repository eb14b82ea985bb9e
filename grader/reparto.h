#pragma once

#include "metas/meta.h"

#include <functional>
#include <map>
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

// Reads the data file of that name in that exercise's folder into bytes;
// why it cannot, in words, or empty.
using LeeDatos = std::function<std::string(const std::string& carpeta, const std::string& nombre, std::string& bytes)>;

// The class of the key's text. clave and carpeta name the key and its
// folder in the words said; donde gives, for each data file's name, the
// exercise's folder whose docente/ holds it.
Clase claseDeClave(const std::string& texto, const std::string& clave, const std::string& carpeta,
                   const std::map<std::string, std::string>& donde, const LeeDatos& lee);

// Why a data file of a class is no matrix.
std::string noEsDatosDeClase(const DatosDeEjercicio& datos);

} // namespace corrector
