#pragma once

#include "grader/califica.h"
#include "grader/ejercicio.h"
#include "grader/seguimiento.h"

#include <optional>
#include <string>
#include <vector>

namespace corrector {

// A session of a class: each student has one of its exercises, and a
// session finds its own by the data file's name it types (its last part: a
// folder typed before it does not matter), which is served that exercise's
// bytes alone; a session typed at the keyboard, by its matrix. A session
// that is none of them is incorrect: "ejercicio ajeno", "otra matriz".
// Whoever replays it (the runner, a page) serves and follows it with these.

struct EnClase {
    Veredicto veredicto;
    const Ejercicio* ejercicio = nullptr; // the one it was graded on; none for none
};

// What the session typed for its data file, last, and what it was served.
struct Tecleado {
    std::optional<std::string> nombre;
    const Ejercicio* servido = nullptr;
};

// The bytes served for a name typed: the exercise's of that data file
// (letter case aside), nothing for none.
std::optional<std::string> sirveEnClase(const std::vector<Ejercicio>& clase, const std::string& nombre, Tecleado& tecleado);

// The exercise a session is graded on, once its matrix is read; none for none.
const Ejercicio* elegidoEnClase(const std::vector<Ejercicio>& clase, const Tecleado& tecleado, Origen origen,
                                const Matriz& inicial);

// The verdict of a session followed (its path judged when its start was
// elegido's), on the exercise chosen for it.
EnClase juzgaEnClase(Seguimiento&& seguida, bool acabaEnElMenu, const Ejercicio* elegido, const Tecleado& tecleado,
                     const std::vector<Ejercicio>& clase, const Opciones& opciones);

} // namespace corrector
