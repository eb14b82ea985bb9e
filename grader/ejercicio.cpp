/*
 * Builds an exercise out of a replayed session and answers questions about it: which goals its
 * matrix can reach, and how a typed file name differs from its own. ejercicioDeSesion copies the
 * initial matrix and, when the first stage gave one, the reduced form; metaInalcanzable later
 * depends on that optional to rule goals out. The name functions keep no state: the last path part
 * is taken first, then compared exactly, then without extension, then without case. Reasons and
 * notes come back as text, where an empty string means there is nothing to say.
 */
#include "grader/ejercicio.h"

#include "metas/formas.h"
#include "runner/respuestas.h"

#include <algorithm>

namespace corrector {

std::string metaInalcanzable(const Ejercicio& ejercicio, Meta meta)
{
    const bool necesitaReducida = meta == Meta::reducida || meta == Meta::identidad;
    // The identity goal needs the reduced form too, because the rank test further down
    // dereferences it; this return guarantees that it holds a value there.
    if (necesitaReducida && !ejercicio.reducida)
        return "la forma escalonada reducida de la matriz del ejercicio se desborda";
    if (meta != Meta::identidad)
        return "";
    if (ejercicio.inicial.m != ejercicio.inicial.n)
        return "la matriz del ejercicio no es cuadrada: no puede llegar a la identidad";
    // Row operations keep the rank, and the reduced form shows it.
    if (!faltaParaMeta(Meta::identidad, *ejercicio.reducida, nullptr).empty())
        return "la matriz del ejercicio es singular: no puede llegar a la identidad";
    return "";
}

std::string metaInalcanzableDicha(const Ejercicio& ejercicio, Meta meta, bool enClase)
{
    const std::string inalcanzable = metaInalcanzable(ejercicio, meta);
    if (inalcanzable.empty())
        return "";
    return std::string("meta ") + nombreDeMeta(meta) + ": " + (enClase ? ejercicio.rotulo + ": " : "") + inalcanzable;
}

std::optional<Ejercicio> ejercicioDeSesion(std::string nombre, std::string datos, const Historia& leida)
{
    if (!leida.empezada)
        return std::nullopt;
    Ejercicio e{std::move(nombre), std::move(datos), leida.inicial, std::nullopt};
    // Emptiness is tested before etapas[0] is read. A first stage not done, or with another
    // effect, leaves reducida empty, which metaInalcanzable reports as an overflow.
    if (!leida.etapas.empty() && leida.etapas[0].hecha && leida.etapas[0].efecto == Efecto::reducida)
        e.reducida = leida.etapas[0].despues;
    return e;
}

std::string noEsEjercicio(const std::string& nombre, const std::string& datos)
{
    return entreComillas(nombre) + " no es un archivo de datos de una matriz" +
           (empiezaConMarca(datos) ? " (empieza por una marca BOM, que opfilas no lee)" : "");
}

std::string conCeroDetras(const std::string& respuestas)
{
    // Without closing the line first, answers ending in "3" would become "30", a different number;
    // this way they end "3\n0\n", and empty answers become just "0\n".
    const bool lineaAbierta = !respuestas.empty() && respuestas.back() != '\n';
    return respuestas + (lineaAbierta ? "\n0\n" : "0\n");
}

std::string ultimaParte(const std::string& nombre)
{
    const std::size_t barra = nombre.find_last_of("/\\");
    return barra == std::string::npos ? nombre : nombre.substr(barra + 1);
}

namespace {

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool mismoNombre(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return minuscula(x) == minuscula(y); });
}

namespace {

// "datos" for "datos.txt": a name typed without its extension is the same.
std::string sinExtension(const std::string& nombre)
{
    const std::size_t punto = nombre.rfind('.');
    // Only the last extension goes, so "a.b.txt" gives "a.b"; a name whose only dot comes first,
    // as ".datos", is kept whole instead of becoming empty.
    return punto == std::string::npos || punto == 0 ? nombre : nombre.substr(0, punto);
}

} // namespace

std::string notaDelNombre(const std::string& tecleado, const Ejercicio& e)
{
    const std::string archivo = ultimaParte(tecleado);
    if (archivo == e.nombre || (archivo == sinExtension(archivo) && archivo == sinExtension(e.nombre)))
        return "";
    if (mismoNombre(archivo, e.nombre))
        return "nombre del archivo de datos con otras mayúsculas: " + entreComillas(archivo) + " por " + entreComillas(e.nombre);
    return "tecleó el archivo de datos " + entreComillas(archivo) + ", no " + entreComillas(e.nombre) +
           ": ¿es de otro ejercicio?";
}

} // namespace corrector
