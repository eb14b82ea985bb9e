/*
 * Turns the text of a class's key into its exercises: leeClave parses it, then busca fetches each
 * data file it names. The first failure ends the work with a Clase that carries only the error, so
 * callers get either the whole class or a reason.
 */
#include "grader/reparto.h"

#include "metas/clave.h"

namespace corrector {

namespace {

Clase rechazo(std::string motivo)
{
    Clase c;
    c.error = std::move(motivo);
    return c;
}

} // namespace

Clase claseDeClave(const std::string& texto, const std::string& clave, const std::string& carpeta, const BuscaDatos& busca)
{
    const Clave leida = leeClave(texto);
    if (!leida.error.empty())
        return rechazo(entreComillas(clave) + " no es una clave de opfilas-ejercicio: " + leida.error);
    Clase clase;
    clase.meta = leida.meta;
    clase.conClave = true;
    // archivos, participantes and nombres run in parallel: index k is the same exercise in all
    // three. The folder busca found becomes the exercise's rotulo.
    for (std::size_t k = 0; k < leida.archivos.size(); ++k) {
        const std::string& nombre = leida.archivos[k];
        std::optional<DatosHallados> d = busca(nombre);
        if (!d)
            return rechazo(entreComillas(clave) + " nombra " + entreComillas(nombre) +
                           ", que no está en la carpeta docente/ de ningún ejercicio de " + entreComillas(carpeta));
        if (!d->error.empty())
            return rechazo(std::move(d->error));
        clase.ejercicios.push_back({std::move(d->carpeta), nombre, std::move(d->bytes), leida.participantes[k], leida.nombres[k]});
    }
    return clase;
}

std::string noEsDatosDeClase(const std::string& rotulo, const std::string& nombre)
{
    return "el archivo de datos de " + entreComillas(rotulo) + ", " + entreComillas(nombre) +
           ", no es un archivo de datos de una matriz";
}

} // namespace corrector
