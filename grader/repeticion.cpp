#include "grader/repeticion.h"

#include "runner/respuestas.h"
#include "runner/ejecutor.h"

namespace corrector {

namespace {

Historia sesionCon(const std::string& respuestas, const Ejercicio& ejercicio)
{
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = [&ejercicio](const std::string&) { return std::optional<std::string>(ejercicio.datos); };
    return historiaDe(ejecutaSesion(p).sucesos);
}

} // namespace

std::optional<Ejercicio> ejercicioDe(std::string nombre, std::string datos)
{
    Ejercicio e{std::move(nombre), std::move(datos), {}, std::nullopt};
    // Read from its file, then code 100: the program's own reduction.
    const Historia h = sesionCon("0\nejercicio\n100\n", e);
    if (!h.empezada)
        return std::nullopt;
    e.inicial = h.inicial;
    if (!h.etapas.empty() && h.etapas[0].hecha && h.etapas[0].efecto == Efecto::reducida)
        e.reducida = h.etapas[0].despues;
    return e;
}

Repeticion repite(const std::string& respuestas, const Ejercicio& ejercicio)
{
    Repeticion r{sesionCon(respuestas, ejercicio)};
    // Where the answers ran out, the dialogue does not tell; a 0 after them
    // does: it ends the session at the menu and is refused at any prompt
    // of a step (no row 0, no constant 0).
    if (r.historia.empezada && r.historia.terminada && r.historia.fin == Fin::finDeEntrada) {
        const bool lineaAbierta = !respuestas.empty() && respuestas.back() != '\n';
        r.acabaEnElMenu = sesionCon(respuestas + (lineaAbierta ? "\n0\n" : "0\n"), ejercicio).fin == Fin::codigo0;
    }
    return r;
}

Veredicto corrige(const std::string& bytes, const Ejercicio& ejercicio, const Opciones& opciones)
{
    const Respuestas respuestas = respuestasDe(bytes);
    if (!respuestas.error.empty())
        return sinCalificar(respuestas.error);
    Veredicto v = califica(repite(respuestas.texto, ejercicio), ejercicio, opciones);
    if (!respuestas.nota.empty())
        v.notas.push_back(respuestas.nota);
    return v;
}

} // namespace corrector
