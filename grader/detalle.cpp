#include "grader/detalle.h"

#include "dialogue/operaciones.h"
#include "notation/notacion.h"

namespace corrector {

namespace {

// A step the session's end cut short has no effect of its own: it is named
// by what it was asked to do.
Efecto pedido(const Paso& paso)
{
    switch (paso.codigo) {
    case CODIGO_REDUCIDA:
        return Efecto::reducida;
    case CODIGO_INVERSA:
        return Efecto::inversa;
    default:
        return Efecto::hecho;
    }
}

} // namespace

std::string nombreDeEtapa(const Paso& paso, bool hecha, Efecto efecto, Fin fin)
{
    std::string nombre = nombreDelEfecto(paso, hecha ? efecto : pedido(paso));
    if (nombre.empty())
        nombre = pasoEnTexto(paso);
    if (!hecha)
        nombre += fin == Fin::sinMemoria ? " (sin memoria)" : " (desbordamiento)";
    return nombre;
}

} // namespace corrector
