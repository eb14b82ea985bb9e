/*
 * Brings the page's request into C++ and hands results back through Module. A missing task or an
 * unknown type becomes the session, index 0.
 */
#include "web/encargo.h"

#include <emscripten.h>

#include <cstddef>

// The list must keep the order of the enum Encargo, since the index is cast to it.
EM_JS(int, tipoDeEncargo, (), {
    const tipos = ['sesion', 'solucion', 'ejercicio', 'menu', 'corrige', 'tabla', 'respuestas', 'metas', 'referencia',
                   'consejo', 'clase'];
    return Math.max(0, tipos.indexOf((Module.encargo || {}).tipo || 'sesion'));
});

EM_JS(int, largoDelDato, (const char* clave), {
    const dato = (Module.encargo || {})[UTF8ToString(clave)];
    return dato ? dato.length : 0;
});

EM_JS(void, copiaDato, (const char* clave, char* destino), {
    HEAPU8.set(Module.encargo[UTF8ToString(clave)], destino);
});

// slice copies, so the page's bytes outlive the string they came from.
EM_JS(void, entregaBytes, (const char* clave, const char* bytes, std::size_t cuantos), {
    Module.entrega(UTF8ToString(clave), HEAPU8.slice(bytes, bytes + cuantos));
});

Encargo encargoPedido() { return static_cast<Encargo>(tipoDeEncargo()); }

// Asks the length first, because copiaDato writes into memory already reserved and expects the
// entry to exist.
std::string datoDelEncargo(const char* clave)
{
    std::string bytes(static_cast<std::size_t>(largoDelDato(clave)), '\0');
    if (!bytes.empty())
        copiaDato(clave, bytes.data());
    return bytes;
}

void entrega(const char* clave, const std::string& bytes) { entregaBytes(clave, bytes.data(), bytes.size()); }
