/*
 * Runs a whole session on answers held in memory and gives its history to a callback. The state
 * lives at file scope because repite never returns: terminaProceso calls terminaEncargo, which
 * picks it up there.
 */
#include "web/repeticion.h"

#include "dialogue/sesion.h"
#include "input/lineas.h"
#include "services/proceso.h"
#include "services/salida.h"
#include "web/memoria.h"

#include <cstdlib>
#include <utility>

namespace {

Anotador anotador;
std::function<void(const Historia&)> alTerminar;

} // namespace

void repite(const std::string& respuestas, std::function<void(const Historia&)> despues)
{
    std::FILE* entrada = leeBytes(respuestas);
    std::FILE* nula = escrituraPerdida();
    if (entrada == nullptr || nula == nullptr)
        std::abort();
    fijaEntrada(entrada);
    fijaSalida(nula);
    fijaOyente(&anotador);
    alTerminar = std::move(despues);
    terminaProceso(sesion());
}

void terminaEncargo()
{
    if (!alTerminar)
        return;
    // Emptied before the call, so that a callback which itself ends the run does not get called
    // again.
    const auto despues = std::move(alTerminar);
    alTerminar = nullptr;
    despues(historiaDe(anotador.sucesos));
}
