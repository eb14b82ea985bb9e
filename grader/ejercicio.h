#pragma once

#include "metas/meta.h"
#include "runner/registro.h"

#include <optional>
#include <string>

namespace corrector {

// One exercise: its data file, and its matrix as the program reads it and
// reduces it. A class of exercises is several of these, each found by the
// name its data file was given out with.
struct Ejercicio {
    std::string nombre;             // its data file's name, as given out
    std::string datos;              // that file's bytes, served to every session
    Matriz inicial;                 // as the program reads and prints it
    std::optional<Matriz> reducida; // by the program's own code 100; none when it overflows
    std::string rotulo = {};        // in a class, how the table names it: its folder (ejercicio-07)
};

// The last part of a name typed for the data file: a folder typed before
// it does not matter.
std::string ultimaParte(const std::string& nombre);

// Names differing only in ASCII case: the generated names are lower-case
// ASCII, and Windows and the page open a name typed in either case.
bool mismoNombre(const std::string& a, const std::string& b);

// What a session typed for the data file, when it is not the exercise's
// name: the same in other letter case, or another name, as a session of
// another exercise would type; empty when it is the exercise's, or that
// name without its extension.
std::string notaDelNombre(const std::string& tecleado, const Ejercicio& ejercicio);

// Why the exercise's matrix cannot reach the goal by row operations (the
// identity from a singular or non-square matrix), or why the goal cannot be
// judged (a reduced form that overflows); empty when it can.
std::string metaInalcanzable(const Ejercicio& ejercicio, Meta meta);

// The same as the grader says it, "meta identidad: ...", with the
// exercise's rótulo in a class; empty when it can.
std::string metaInalcanzableDicha(const Ejercicio& ejercicio, Meta meta, bool enClase);

// The answers of the session that reads an exercise's data file (served
// whatever the name) and reduces it: code 100, the program's own reduction.
inline constexpr char RESPUESTAS_DEL_EJERCICIO[] = "0\nejercicio\n100\n";

// The exercise of that data file, from the session of those answers;
// nothing when the program did not read it as a matrix.
std::optional<Ejercicio> ejercicioDeSesion(std::string nombre, std::string datos, const Historia& leida);

// Why a data file the program does not read is no exercise, named as given.
std::string noEsEjercicio(const std::string& nombre, const std::string& datos);

// The answers with a 0 after them. Where they ran out, the dialogue does
// not tell; the 0 does: it ends the session at the menu and is refused at
// any prompt of a step (no row 0, no constant 0).
std::string conCeroDetras(const std::string& respuestas);

} // namespace corrector
