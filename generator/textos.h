#pragma once

#include "generator/ejercicio.h"
#include "services/escritura.h"

#include <string>
#include <vector>

namespace generador {

// The files of the exercises, in memory: each with its path under the
// teacher's folder.
using Archivo = ArchivoNuevo;

std::vector<Archivo> archivosDe(const Pedido& p, const std::vector<Ejercicio>& ejercicios, const Programa& programa);

// The student's task, in Spanish: the matrix, the goal, how to load the
// data file and how to hand the answers in. Nothing of the solution.
std::string enunciadoDe(const Pedido& p, const Ejercicio& e, const Programa& programa);

// How the students' answers are graded: the whole loop, from handing out
// alumno/ to one run of opfilas-corrige on the class, and this exercise's
// answers alone.
std::string corrigeDe(const Pedido& p, const Ejercicio& e);

// The teacher's record of one exercise.
std::string fichaDe(const Pedido& p, const Ejercicio& e, const Programa& programa);

// The system of equations of an augmented matrix, its columns aligned.
std::string ecuacionesDe(const Tabla& ampliada);

// What a system's reduced form says of its solutions, in the worked
// solution's words, as a paragraph.
std::string solucionDelSistema(const Tabla& reducida);

// clave.csv: one record per exercise (RFC 4180: CRLF, fields quoted when needed).
std::string claveDe(const Pedido& p, const std::vector<Ejercicio>& ejercicios);

// The matrix in one line: rows split by "; ", entries by spaces.
std::string enUnaLinea(const Tabla& t);

} // namespace generador
