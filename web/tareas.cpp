// The replays the page asks for, each as its companion command does it: the
// worked solution of the answers downloaded (opfilas-solucion), and the
// grading of answers files against an exercise (opfilas-corrige), whose
// steps take a run each: the exercise read and reduced, each file's answers
// with a 0 after them (do they run out at the menu?), each file graded, and
// the table of them all, or a platform's sheet filled. And the answers
// file the page replays, read as the commands read theirs.
#include "web/encargo.h"

#include "campus/hoja.h"
#include "campus/html.h"
#include "grader/califica.h"
#include "grader/copias.h"
#include "grader/csv.h"
#include "grader/ejercicio.h"
#include "grader/hoja.h"
#include "grader/procedencia.h"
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
    const std::string formato = datoDelEncargo("formato");
    repite(respuestas.texto, [formato](const Historia& h) {
        if (!h.empezada)
            entrega("error", solucion::SIN_MATRIZ);
        else if (formato == "markdown")
            entrega("solucion", solucion::solucionEnMarkdown(h));
        else if (formato == "html")
            entrega("solucion", solucion::solucionEnHtml(h));
        else
            entrega("solucion", solucion::solucionEnLatex(h));
    });
}

Meta metaPedida() { return metaDeNombre(datoDelEncargo("meta")).value_or(Meta::reducida); }

// The sheet given, read; none when none was given.
std::optional<campus::LecturaDeHoja> hojaDada()
{
    if (datoDelEncargo("conHoja") != "1")
        return std::nullopt;
    return campus::leeHoja(datoDelEncargo("hoja"), datoDelEncargo("columna"));
}

int ejercicio()
{
    // A sheet that cannot be filled stops the grading before it starts, as in the command.
    if (const std::optional<campus::LecturaDeHoja> hoja = hojaDada(); hoja && !hoja->error.empty()) {
        entrega("errorHoja", hoja->error);
        return 0;
    }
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
    Procedencia de = procedenciaDe(datoDelEncargo("archivo"), datoDelEncargo("alumno"));
    std::string bytes = datoDelEncargo("respuestas");
    // A platform's text box comes as a page: its lines are the answers.
    if (de.textoEnLinea && bytes.size() <= TAMANO_MAXIMO_RESPUESTAS)
        bytes = campus::lineasDeHtml(bytes);
    const Respuestas respuestas = textoDeRespuestas(bytes);
    if (!respuestas.error.empty()) {
        Empaque empaque;
        de.corregido.veredicto = sinCalificar(respuestas.error);
        empaque.corregido(de.corregido);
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
    repite(respuestas.texto, [de, e, opciones, acaba, nota = respuestas.nota, texto = respuestas.texto](const Historia& h) {
        Repeticion r{h};
        r.acabaEnElMenu = h.empezada && h.terminada && h.fin == Fin::finDeEntrada && acaba;
        Veredicto v = califica(r, e, opciones);
        if (!nota.empty())
            v.notas.push_back(nota);
        // The answers go with it, so that the table can tell copies as the command does.
        Corregido c = de.corregido;
        c.veredicto = std::move(v);
        Empaque empaque;
        empaque.corregido(c);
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
    ordena(resultados, respuestas);
    anotaCopias(resultados, respuestas);
    entrega("tabla", tablaEnTexto(resultados, false));
    entrega("csv", tablaEnCsv(resultados, Dialecto::rfc4180, false));
    entrega("excel", tablaEnCsv(resultados, Dialecto::excel, false));
    if (const std::optional<campus::LecturaDeHoja> hoja = hojaDada(); hoja && hoja->error.empty()) {
        const HojaRellena rellena = rellenaHoja(hoja->hoja, resultados, datoDelEncargo("parcial") == "1");
        entrega("hoja", rellena.bytes);
        std::string avisos;
        for (const std::string& aviso : avisosDe(rellena))
            avisos += aviso + "\n";
        entrega("avisos", avisos);
    }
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
