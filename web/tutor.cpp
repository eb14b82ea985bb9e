#include "web/tutor.h"

#include "grader/califica.h"
#include "grader/ejercicio.h"
#include "metas/pista.h"
#include "solution/sistema.h"
#include "web/encargo.h"
#include "web/intercambio.h"
#include "web/repeticion.h"
#include "web/seguida.h"

#include <emscripten.h>

#include <functional>
#include <optional>
#include <string>

using namespace corrector;

namespace {

std::string progreso(const Veredicto& v)
{
    if (!v.logradas)
        return "";
    return std::to_string(*v.logradas) + " de " + std::to_string(v.columnas) + " columnas como pide la meta";
}

std::string enLineas(const std::vector<std::string>& lista)
{
    std::string todo;
    for (const std::string& linea : lista)
        todo += linea + "\n";
    return todo;
}

// A shortcut the grader judges is among its reasons, by its own words.
std::string atajoDe(const Veredicto& v)
{
    for (const std::string& nota : v.notas)
        if (nota.rfind("atajo: ", 0) == 0)
            return nota;
    return "";
}

void entregaPista(const Matriz& actual, Meta meta)
{
    const Pista p = pistaPara(actual, meta);
    entrega("pista", p.texto);
    entrega("razon", p.razon);
}

} // namespace

int entregaMetas()
{
    std::string lista;
    for (Meta meta : METAS)
        lista += std::string(nombreDeMeta(meta)) + "\t" + descripcionDeMeta(meta) + "\n";
    entrega("metas", lista);
    return 0;
}

int entregaReferencia()
{
    std::string respuestas = datoDelEncargo("respuestas");
    if (!respuestas.empty() && respuestas.back() != '\n')
        respuestas += '\n';
    repite(respuestas + "100\n", [](const Historia& h) {
        const std::optional<Ejercicio> e = ejercicioDeSesion("", "", h);
        if (!e)
            return;
        Empaque empaque;
        empaque.ejercicio(*e);
        entrega("ejercicio", empaque.bytes());
    });
}

namespace {

// What the page says after a step: without a goal, the hint goes to the
// reduced form, and nothing is judged. juzga: the session judged against
// a goal, as the grader would judge it then.
void aconseja(const Matriz& actual, const Ejercicio& e, std::optional<Meta> pedida, bool sistema,
              const std::function<Veredicto(Meta)>& juzga)
{
    // A system needs a column of unknowns besides its last.
    if (sistema && actual.n >= 2)
        entrega("sistema", solucion::sistemaEnTexto(actual));
    const Meta meta = pedida.value_or(Meta::reducida);
    entregaPista(actual, meta);
    if (!pedida)
        return;
    if (std::string inalcanzable = metaInalcanzable(e, meta); !inalcanzable.empty()) {
        entrega("inalcanzable", inalcanzable);
        return;
    }
    const Veredicto v = juzga(meta);
    entrega("progreso", progreso(v));
    entrega("juicio", nombreDeJuicio(v.juicio));
    entrega("atajo", atajoDe(v));
    entrega("notas", enLineas(v.notas));
}

Opciones conMeta(Meta meta)
{
    Opciones opciones;
    opciones.meta = meta;
    return opciones;
}

} // namespace

// The session replayed from its answers.
int entregaConsejo()
{
    const std::string bytes = datoDelEncargo("ejercicio");
    const Ejercicio e = Desempaque(bytes).ejercicio("", "");
    const std::optional<Meta> pedida = metaDeNombre(datoDelEncargo("meta"));
    const bool sistema = datoDelEncargo("sistema") == "1";
    repite(datoDelEncargo("respuestas"), [e, pedida, sistema](const Historia& h) {
        if (!h.empezada)
            return;
        aconseja(h.actual(), e, pedida, sistema, [&](Meta meta) {
            // The page's session waits at its menu, where the answers so far end.
            Repeticion r{h};
            r.acabaEnElMenu = h.fin == Fin::finDeEntrada;
            return califica(r, e, conMeta(meta));
        });
    });
}

// The session typed in the page, as followed while it runs: called by the
// page while the program waits for a line, with the exercise first.
extern "C" EMSCRIPTEN_KEEPALIVE void conoceElEjercicio()
{
    seguidaDeLaPagina().conoce(Desempaque(datoDelEncargo("ejercicio")).ejercicio("", ""));
}

extern "C" EMSCRIPTEN_KEEPALIVE void aconsejaLaSesion()
{
    const SeguidaDeLaPagina& seguida = seguidaDeLaPagina();
    if (!seguida.empezada() || !seguida.ejercicio())
        return;
    const Ejercicio& e = *seguida.ejercicio();
    aconseja(seguida.actual(), e, metaDeNombre(datoDelEncargo("meta")), datoDelEncargo("sistema") == "1",
             [&](Meta meta) {
                 std::optional<Seguimiento> s = seguida.hastaAhora(meta);
                 const bool alMenu = s->fin() == Fin::finDeEntrada;
                 Veredicto v = calificaSeguida(std::move(*s), alMenu, e, conMeta(meta));
                 // As califica adds it to a session kept whole.
                 if (seguida.origen() == Origen::archivo)
                     if (std::string nota = notaDelNombre(seguida.archivo(), e); !nota.empty())
                         v.notas.push_back(std::move(nota));
                 return v;
             });
}
