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

std::vector<std::string> operacionesDe(const Historia& historia)
{
    std::vector<std::string> lineas;
    lineas.reserve(historia.etapas.size());
    for (const Etapa& etapa : historia.etapas) {
        std::string nombre = nombreDelEfecto(etapa.paso, etapa.hecha ? etapa.efecto : pedido(etapa.paso));
        if (nombre.empty())
            nombre = pasoEnTexto(etapa.paso);
        if (!etapa.hecha)
            nombre += historia.fin == Fin::sinMemoria ? " (sin memoria)" : " (desbordamiento)";
        lineas.push_back(std::move(nombre));
    }
    return lineas;
}

} // namespace corrector
