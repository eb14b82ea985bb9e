// The replays the page asks for, each as its companion command does it: the
// worked solution of the answers downloaded (opfilas-solucion), and the
// grading of answers files against an exercise (opfilas-corrige), whose
// steps take a run each: the exercise read and reduced, each file's answers
// with a 0 after them (do they run out at the menu?), each file graded, and
// the table of them all.
#include "web/encargo.h"

#include "grader/califica.h"
#include "grader/csv.h"
#include "grader/tabla.h"
#include "runner/respuestas.h"
#include "solution/avisos.h"
#include "solution/solucion.h"
#include "web/intercambio.h"
#include "web/repeticion.h"

#include <optional>

using namespace corrector;

namespace {

std::string datos;

std::string entreComillas(const std::string& texto) { return "«" + texto + "»"; }

int escribeSolucion()
{
    const Respuestas respuestas = respuestasDe(datoDelEncargo("respuestas"));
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

// Read from its file, then code 100: the program's own reduction.
int ejercicio()
{
    const std::string nombre = datoDelEncargo("nombre");
    const Meta meta = metaPedida();
    sirveSiempre(&datos);
    repite("0\nejercicio\n100\n", [nombre, meta](const Historia& h) {
        if (!h.empezada) {
            const bool marca = datos.starts_with("\xEF\xBB\xBF") || datos.starts_with("\xFF\xFE") || datos.starts_with("\xFE\xFF");
            entrega("error", entreComillas(nombre) + " no es un archivo de datos de una matriz" +
                                 (marca ? " (empieza por una marca BOM, que opfilas no lee)" : ""));
            return;
        }
        Ejercicio e{nombre, datos, h.inicial, std::nullopt};
        if (!h.etapas.empty() && h.etapas[0].hecha && h.etapas[0].efecto == Efecto::reducida)
            e.reducida = h.etapas[0].despues;
        if (const std::string inalcanzable = metaInalcanzable(e, meta); !inalcanzable.empty()) {
            entrega("error", std::string("meta ") + nombreDeMeta(meta) + ": " + inalcanzable);
            return;
        }
        Empaque empaque;
        empaque.matriz(e.inicial);
        empaque.entero(e.reducida.has_value());
        empaque.matriz(e.reducida.value_or(Matriz{}));
        entrega("ejercicio", empaque.bytes());
    });
}

// Where the answers ran out, the dialogue does not tell; a 0 after them
// does: it ends the session at the menu and is refused at any prompt of a
// step (no row 0, no constant 0).
int acabaEnElMenu()
{
    const Respuestas respuestas = respuestasDe(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty())
        return 0;
    const bool lineaAbierta = respuestas.texto.back() != '\n';
    sirveSiempre(&datos);
    repite(respuestas.texto + (lineaAbierta ? "\n0\n" : "0\n"),
           [](const Historia& h) { entrega("menu", h.fin == Fin::codigo0 ? "1" : "0"); });
}

int corrige()
{
    const std::string archivo = datoDelEncargo("archivo");
    const Respuestas respuestas = respuestasDe(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty()) {
        Empaque empaque;
        empaque.corregido({archivo, "", sinCalificar(respuestas.error)});
        entrega("corregido", empaque.bytes());
        return 0;
    }
    const std::string ejercicio = datoDelEncargo("ejercicio");
    Desempaque desempaque(ejercicio);
    Ejercicio e{datoDelEncargo("nombre"), datos, desempaque.matriz(), std::nullopt};
    const bool hayReducida = desempaque.entero() != 0;
    if (const Matriz reducida = desempaque.matriz(); hayReducida)
        e.reducida = reducida;
    Opciones opciones;
    opciones.meta = metaPedida();
    const bool acaba = datoDelEncargo("menu") == "1";
    sirveSiempre(&datos);
    repite(respuestas.texto, [archivo, e, opciones, acaba, nota = respuestas.nota](const Historia& h) {
        Repeticion r{h};
        r.acabaEnElMenu = h.empezada && h.terminada && h.fin == Fin::finDeEntrada && acaba;
        Veredicto v = califica(r, e, opciones);
        if (!nota.empty())
            v.notas.push_back(nota);
        Empaque empaque;
        empaque.corregido({archivo, "", std::move(v)});
        entrega("corregido", empaque.bytes());
    });
}

int tabla()
{
    const std::string todos = datoDelEncargo("corregidos");
    Desempaque desempaque(todos);
    std::vector<Corregido> resultados;
    while (desempaque.quedan())
        resultados.push_back(desempaque.corregido());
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
    case Encargo::sesion:
        break;
    }
    return 0;
}
