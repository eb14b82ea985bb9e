/*
 * Makes the judgments that need all the results together. juzgaJuntos sorts first, since the notes
 * on copies and shared exercises name rows in their current order.
 */
#include "grader/duenos.h"

#include "grader/copias.h"

namespace corrector {

void juzgaDuenos(std::vector<Corregido>& resultados, const Duenos& duenos)
{
    for (Corregido& c : resultados) {
        const auto d = duenos.find(c.ejercicio);
        // The order of the tests matters: d is read only once it is known not to be end(). An
        // unknown number on either side leaves the verdict alone.
        if (c.participante.empty() || c.ejercicio.empty() || d == duenos.end() || d->second.participante.empty() ||
            d->second.participante == c.participante || c.veredicto.juicio == Juicio::error)
            continue;
        Veredicto& v = c.veredicto;
        v.juicio = Juicio::incorrecto;
        // Progress on another's exercise is not shown; the step counts stay.
        v.logradas.reset();
        const std::string quien =
            d->second.nombre.empty() ? "participante " + d->second.participante : d->second.nombre;
        // Put first, because reasons go before remarks.
        v.notas.insert(v.notas.begin(), "ejercicio de otro participante: " + quien);
    }
}

void juzgaJuntos(std::vector<Corregido>& resultados, std::vector<std::string>& respuestas, const Duenos& duenos,
                 bool conHoja, bool clase)
{
    ordena(resultados, respuestas);
    anotaCopias(resultados, respuestas);
    // A sheet that gives no owners falls back to the shared-exercise note.
    if (conHoja && !duenos.empty())
        juzgaDuenos(resultados, duenos);
    else if (clase)
        anotaMismoEjercicio(resultados);
}

} // namespace corrector
