#include "web/tutor.h"

#include "grader/califica.h"
#include "grader/ejercicio.h"
#include "metas/pista.h"
#include "solution/sistema.h"
#include "web/encargo.h"
#include "web/intercambio.h"
#include "web/repeticion.h"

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

// Without a goal, the hint goes to the reduced form, and nothing is judged.
int entregaConsejo()
{
    const std::string bytes = datoDelEncargo("ejercicio");
    const Ejercicio e = Desempaque(bytes).ejercicio("", "");
    const std::optional<Meta> pedida = metaDeNombre(datoDelEncargo("meta"));
    const bool sistema = datoDelEncargo("sistema") == "1";
    repite(datoDelEncargo("respuestas"), [e, pedida, sistema](const Historia& h) {
        if (!h.empezada)
            return;
        // A system needs a column of unknowns besides its last.
        if (sistema && h.actual().n >= 2)
            entrega("sistema", solucion::sistemaEnTexto(h.actual()));
        const Meta meta = pedida.value_or(Meta::reducida);
        entregaPista(h.actual(), meta);
        if (!pedida)
            return;
        if (std::string inalcanzable = metaInalcanzable(e, meta); !inalcanzable.empty()) {
            entrega("inalcanzable", inalcanzable);
            return;
        }
        // The page's session waits at its menu, where the answers so far end.
        Repeticion r{h};
        r.acabaEnElMenu = h.fin == Fin::finDeEntrada;
        Opciones opciones;
        opciones.meta = meta;
        const Veredicto v = califica(r, e, opciones);
        entrega("progreso", progreso(v));
        entrega("juicio", nombreDeJuicio(v.juicio));
        entrega("atajo", atajoDe(v));
        entrega("notas", enLineas(v.notas));
    });
}
