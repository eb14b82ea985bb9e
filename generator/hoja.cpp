#include "generator/hoja.h"

#include "campus/hoja.h"
#include "services/rutas.h"

namespace generador {

ParticipantesDeHoja participantesDeHoja(std::string_view bytes)
{
    const campus::LecturaDeHoja l = campus::leeHoja(bytes, "");
    ParticipantesDeHoja p;
    // A sheet for grading by a scale, or a Canvas export of several
    // assignments, still names its participants; only bytes that are no
    // sheet at all name none.
    if (l.hoja.registros.empty()) {
        p.error = l.error;
        return p;
    }
    for (const campus::Participante& x : campus::participantesDe(l.hoja))
        p.participantes.push_back({x.numero, x.nombre});
    return p;
}

std::string leeLaHoja(Pedido& p)
{
    const std::string nombre = "la hoja " + entreComillas(p.hoja);
    const ArchivoLeido archivo = leeArchivo(rutaDeUtf8(p.hoja), campus::TAMANO_MAXIMO_HOJA);
    if (!archivo.error.empty())
        return nombre + ": no se puede leer: " + archivo.error;
    if (archivo.bytes.size() > campus::TAMANO_MAXIMO_HOJA)
        return nombre + " pasa de " + campus::tamanoMaximoDeHoja() + ": no es una hoja de calificaciones";
    ParticipantesDeHoja leida = participantesDeHoja(archivo.bytes);
    if (!leida.error.empty())
        return nombre + ": " + leida.error;
    if (const std::string no = poneParticipantes(p, std::move(leida.participantes)); !no.empty())
        return nombre + " " + no;
    return "";
}

} // namespace generador
