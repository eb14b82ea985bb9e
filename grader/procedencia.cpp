/*
 * Starts a file's record from its path and folder, and sets the student's name and number only
 * when the path is recognised as a platform's.
 */
#include "grader/procedencia.h"

#include "campus/alumno.h"

namespace corrector {

Procedencia procedenciaDe(const std::string& archivo, const std::string& carpeta)
{
    const campus::Alumno alumno = campus::alumnoDeRuta(archivo);
    Procedencia p{{archivo, carpeta, {}}, alumno.textoEnLinea};
    if (alumno.plataforma != campus::Plataforma::ninguna) {
        p.corregido.alumno = alumno.nombre;
        p.corregido.participante = alumno.participante;
    }
    return p;
}

} // namespace corrector
