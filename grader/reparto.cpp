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

Clase claseDeClave(const std::string& texto, const std::string& clave, const std::string& carpeta,
                   const std::map<std::string, std::string>& donde, const LeeDatos& lee)
{
    const Clave leida = leeClave(texto);
    if (!leida.error.empty())
        return rechazo(entreComillas(clave) + " no es una clave de opfilas-ejercicio: " + leida.error);
    Clase clase;
    clase.meta = leida.meta;
    clase.conClave = true;
    for (std::size_t k = 0; k < leida.archivos.size(); ++k) {
        const std::string& nombre = leida.archivos[k];
        const auto d = donde.find(nombre);
        if (d == donde.end())
            return rechazo(entreComillas(clave) + " nombra " + entreComillas(nombre) +
                           ", que no está en la carpeta docente/ de ningún ejercicio de " + entreComillas(carpeta));
        DatosDeEjercicio datos{d->second, nombre, "", leida.participantes[k], leida.nombres[k]};
        if (std::string no = lee(d->second, nombre, datos.bytes); !no.empty())
            return rechazo(std::move(no));
        clase.ejercicios.push_back(std::move(datos));
    }
    return clase;
}

std::string noEsDatosDeClase(const DatosDeEjercicio& datos)
{
    return "el archivo de datos de " + entreComillas(datos.rotulo) + ", " + entreComillas(datos.nombre) +
           ", no es un archivo de datos de una matriz";
}

} // namespace corrector
