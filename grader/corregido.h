#pragma once

#include "grader/califica.h"

#include <string>
#include <vector>

namespace corrector {

// One answers file graded, named by its path and the folder it came in:
// no student's name is asked for or made up.
struct Corregido {
    std::string archivo; // its path, '/' between folders
    // The student: the name a platform's download gives (campus/alumno.h),
    // else the first folder under the one given; empty for none.
    std::string alumno;
    Veredicto veredicto;
    std::string ejercicio = {};    // in a class, the exercise it was graded on (its rótulo); empty for none
    std::string participante = {}; // the platform's number for the student; empty for none
};

// By student, then by file, as a Spanish reader sorts names, each file's
// answers (if given) kept beside its row: what is said of several rows
// (copies, one exercise shared) then names them in the table's order, not
// in the order a folder was read.
void ordena(std::vector<Corregido>& resultados, std::vector<std::string>& respuestas);

// Whether any file came from a platform's download: the tables then give
// the participant's number, after the student.
bool conParticipantes(const std::vector<Corregido>& resultados);

struct Recuento {
    int correctos = 0, incorrectos = 0, errores = 0;
};

Recuento recuentoDe(const std::vector<Corregido>& resultados);

// "Total: 3 archivos; correcto: 1, incorrecto: 1, error: 1"
std::string resumenDe(const Recuento& recuento);

// The notes of a verdict on one line, "; " between them.
std::string notasEnLinea(const Veredicto& veredicto);

} // namespace corrector
