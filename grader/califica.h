#pragma once

#include "grader/ejercicio.h"
#include "grader/seguimiento.h"
#include "metas/formas.h"
#include "runner/registro.h"

#include <optional>
#include <string>
#include <vector>

namespace corrector {

// The grading of one session against its exercise: from what the session's
// dialogue told, never from its transcript's text. No input or output here,
// so that a page in a browser can grade with the same code.

struct Opciones {
    Meta meta = Meta::reducida;
    bool permiteAtajos = false;     // codes 100 and 200 may do the work
    bool estricto = false;          // the session must end with code 0
    std::optional<int> maxPasos;    // an exam's limit on the row operations
};

enum class Juicio { correcto, incorrecto, error };

// "correcto", "incorrecto", "error": the words the table and the CSV use.
const char* nombreDeJuicio(Juicio juicio);

// Steps are numbered as the session asked them at the menu, from 1: row
// operations, undos and codes 100 and 200 alike (the detail lists them so);
// 0 is the matrix at the start.
struct Veredicto {
    Juicio juicio = Juicio::error;
    bool repetida = false;       // the session was replayed: the counts mean something
    int pasos = 0;               // row operations carried out (codes 1, 2, 3), undone ones too
    int deshaceres = 0;
    int rechazos = 0;            // answers refused and asked again
    std::optional<int> metaEn;   // the step where the goal was first met
    std::optional<int> logradas; // columns from the left as the goal needs them...
    int columnas = 0;            // ...of these
    std::vector<std::string> notas;       // the reasons first, in words
    std::vector<std::string> operaciones; // each step, in the usual notation
};

// A session replayed: what its dialogue told and, when its answers ran out,
// whether they ran out at the menu (where a download made mid-session
// leaves them) rather than within a step.
struct Repeticion {
    Historia historia;
    bool acabaEnElMenu = false;
};

Veredicto califica(const Repeticion& repeticion, const Ejercicio& ejercicio, const Opciones& opciones);

// The same, from a session followed as it ran, its path judged (juzga)
// with the goal from its start when that start was the exercise's.
Veredicto calificaSeguida(Seguimiento&& seguida, bool acabaEnElMenu, const Ejercicio& ejercicio, const Opciones& opciones);

// A session of a class that is none of its exercises (it typed the name of
// no exercise's data file, or a matrix that is none of theirs): incorrect
// for that reason, its steps counted.
Veredicto ajena(const Repeticion& repeticion, std::string motivo);
Veredicto ajenaSeguida(Seguimiento&& seguida, std::string motivo);

// A file that could not be graded at all, and why.
Veredicto sinCalificar(std::string motivo);

} // namespace corrector
