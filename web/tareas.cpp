// The replays the page asks for, each as its companion command does it: the
// worked solution of the answers downloaded (opfilas-solucion), and the
// grading of answers files against an exercise (opfilas-corrige), whose
// steps take a run each: the exercise read and reduced, each file's answers
// with a 0 after them (do they run out at the menu?), each file graded, and
// the table of them all. And the answers file the page replays, read as
// the commands read theirs.
#include "web/encargo.h"

#include "grader/califica.h"
#include "grader/copias.h"
#include "grader/csv.h"
#include "grader/ejercicio.h"
#include "grader/tabla.h"
#include "runner/respuestas.h"
#include "solution/avisos.h"
#include "solution/solucion.h"
#include "web/intercambio.h"
#include "web/repeticion.h"
#include "web/tutor.h"

#include <optional>

using namespace corrector;

namespace {

std::string datos;

int escribeSolucion()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty()) {
        entrega("error", "las respuestas no se pueden reproducir: " + respuestas.error);
        return 0;
    }
    const bool markdown = datoDelEncargo("formato") == "markdown";
    repite(respuestas.texto, [markdown](const Historia& h) {
        if (!h.empezada)
            entrega("error", solucion::SIN_MATRIZ);
        else
            entrega("solucion", markdown ? solucion::solucionEnMarkdown(h) : solucion::solucionEnLatex(h));
    });
}

Meta metaPedida() { return metaDeNombre(datoDelEncargo("meta")).value_or(Meta::reducida); }

int ejercicio()
{
    const std::string nombre = datoDelEncargo("nombre");
    const Meta meta = metaPedida();
    sirveSiempre(&datos);
    repite(RESPUESTAS_DEL_EJERCICIO, [nombre, meta](const Historia& h) {
        const std::optional<Ejercicio> e = ejercicioDeSesion(nombre, datos, h);
        if (!e) {
            entrega("error", noEsEjercicio(nombre, datos));
            return;
        }
        if (const std::string inalcanzable = metaInalcanzable(*e, meta); !inalcanzable.empty()) {
            entrega("error", std::string("meta ") + nombreDeMeta(meta) + ": " + inalcanzable);
            return;
        }
        Empaque empaque;
        empaque.ejercicio(*e);
        entrega("ejercicio", empaque.bytes());
    });
}

int acabaEnElMenu()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty())
        return 0;
    sirveSiempre(&datos);
    repite(conCeroDetras(respuestas.texto), [](const Historia& h) { entrega("menu", h.fin == Fin::codigo0 ? "1" : "0"); });
}

int corrige()
{
    const std::string archivo = datoDelEncargo("archivo");
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty()) {
        Empaque empaque;
        empaque.corregido({archivo, "", sinCalificar(respuestas.error)});
        empaque.texto("");
        entrega("corregido", empaque.bytes());
        return 0;
    }
    const std::string ejercicio = datoDelEncargo("ejercicio");
    Desempaque desempaque(ejercicio);
    const Ejercicio e = desempaque.ejercicio(datoDelEncargo("nombre"), datos);
    Opciones opciones;
    opciones.meta = metaPedida();
    const bool acaba = datoDelEncargo("menu") == "1";
    sirveSiempre(&datos);
    repite(respuestas.texto, [archivo, e, opciones, acaba, nota = respuestas.nota, texto = respuestas.texto](const Historia& h) {
        Repeticion r{h};
        r.acabaEnElMenu = h.empezada && h.terminada && h.fin == Fin::finDeEntrada && acaba;
        Veredicto v = califica(r, e, opciones);
        if (!nota.empty())
            v.notas.push_back(nota);
        // The answers go with it, so that the table can tell copies as the command does.
        Empaque empaque;
        empaque.corregido({archivo, "", std::move(v)});
        empaque.texto(texto);
        entrega("corregido", empaque.bytes());
    });
}

// The answers file of a replay in the page, read as the commands read theirs.
int leeRespuestas()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    entrega("texto", respuestas.texto);
    entrega("nota", respuestas.nota);
    entrega("error", respuestas.error);
    return 0;
}

int tabla()
{
    const std::string todos = datoDelEncargo("corregidos");
    Desempaque desempaque(todos);
    std::vector<Corregido> resultados;
    std::vector<std::string> respuestas;
    while (desempaque.quedan()) {
        resultados.push_back(desempaque.corregido());
        respuestas.push_back(desempaque.texto());
    }
    anotaCopias(resultados, respuestas);
    ordena(resultados);
    entrega("tabla", tablaEnTexto(resultados, false));
    entrega("csv", tablaEnCsv(resultados, Dialecto::rfc4180, false));
    return 0;
}

} // namespace

int cumpleEncargo(Encargo encargo)
{
    datos = datoDelEncargo("datos");
    switch (encargo) {
    case Encargo::solucion:
        return escribeSolucion();
    case Encargo::ejercicio:
        return ejercicio();
    case Encargo::menu:
        return acabaEnElMenu();
    case Encargo::corrige:
        return corrige();
    case Encargo::tabla:
        return tabla();
    case Encargo::respuestas:
        return leeRespuestas();
    case Encargo::metas:
        return entregaMetas();
    case Encargo::referencia:
        return entregaReferencia();
    case Encargo::consejo:
        return entregaConsejo();
    case Encargo::sesion:
        break;
    }
    return 0;
}
