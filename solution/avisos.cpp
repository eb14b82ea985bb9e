/*
 * Builds the Spanish sentences that go with a worked solution, reading a Cadena for the title, the
 * verdict on the goal and the notice of a cut session. The title and the cut notice take a name or
 * an operation already written in the caller's format and escape nothing themselves. An empty cut
 * notice means the session reached its end.
 */
#include "solution/avisos.h"

#include "dialogue/operaciones.h"
#include "metas/formas.h"
#include "notation/notacion.h"
#include "services/utf8.h"

#include <cstddef>

namespace solucion {

namespace {

// Starts with a space so that it can follow a word directly, and is empty when no step was under
// way. For codes 100 and 200 the name of the effect replaces operacion.
std::string enQuePaso(const Cadena& cadena, const std::string& operacion)
{
    if (cadena.pasoCortado == 0)
        return "";
    const Paso& paso = cadena.enCurso;
    std::string que = operacion;
    if (paso.codigo == CODIGO_REDUCIDA)
        que = nombreDelEfecto(paso, Efecto::reducida);
    else if (paso.codigo == CODIGO_INVERSA)
        que = nombreDelEfecto(paso, Efecto::inversa);
    return " en el paso " + std::to_string(cadena.pasoCortado) + (que.empty() ? "" : " (" + que + ")");
}

} // namespace

std::string enElTitulo(Meta meta) { return std::string(" (meta: ") + descripcionDeMeta(meta) + ")"; }

std::string avisoDeLaMeta(const Cadena& cadena, Meta meta)
{
    // An arrow without row operations is a shortcut, so this check comes before the matrix is
    // judged: a reduced last matrix does not count once code 100 was used.
    for (const Eslabon& e : cadena.eslabones)
        if (e.pasos.empty())
            return std::string("Meta no alcanzada: atajo: código ") + (e.efecto == Efecto::reducida ? "100" : "200") + ".";
    // With no arrows the initial matrix is the one judged.
    const std::string falta = faltaParaMeta(meta, cadena.eslabones.empty() ? cadena.inicial : cadena.eslabones.back().matriz, nullptr);
    return falta.empty() ? "Meta alcanzada." : "Meta no alcanzada: " + falta + ".";
}

std::string titulo(const Cadena& cadena, const std::string& nombre)
{
    return "Solución: " + (cadena.origen == Origen::teclado ? std::string("teclado") : nombre);
}

// Where the formats cannot show a character, a question mark.
std::string nombreLegible(const std::string& nombre) { return legible(nombre, "?"); }

std::string avisoDelCorte(const Cadena& cadena, const std::string& operacion)
{
    switch (cadena.corte) {
    case Corte::ninguno:
        return "";
    case Corte::desbordamiento:
        return "La sesión terminó por un desbordamiento" + enQuePaso(cadena, operacion) + ".";
    case Corte::sinMemoria:
        return "La sesión terminó por falta de memoria" + enQuePaso(cadena, operacion) + ".";
    case Corte::sinCodigo0:
        return "La sesión no terminó con el código 0: las respuestas se acabaron antes.";
    }
    return "";
}

} // namespace solucion
