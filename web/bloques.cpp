#include "web/bloques.h"

#include <emscripten.h>

#include <sys/types.h>

// The page copies the bytes at once: a later growth of the memory moves them.
EM_JS(void, entregaBloque, (const char* bytes, std::size_t cuantos), {
    Module.escribeBloque(HEAPU8.subarray(bytes, bytes + cuantos));
});

namespace {

// Large enough that the printing of a big matrix goes out in a few blocks.
char bufer[1 << 18];

ssize_t escribe(void*, const char* bytes, std::size_t cuantos)
{
    entregaBloque(bytes, cuantos);
    return static_cast<ssize_t>(cuantos);
}

} // namespace

std::FILE* salidaEnBloques()
{
    cookie_io_functions_t funciones{};
    funciones.write = escribe;
    std::FILE* salida = fopencookie(nullptr, "w", funciones);
    if (salida != nullptr)
        std::setvbuf(salida, bufer, _IOFBF, sizeof bufer);
    return salida;
}
