/*
 * Builds stdio streams on fopencookie: one reads from a string held on the heap, the other accepts
 * writes and drops them. The Lectura belongs to its stream and is freed by fclose through cierra.
 */
#include "web/memoria.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct Lectura {
    std::string bytes;
    std::size_t leidos = 0;
};

ssize_t lee(void* cookie, char* destino, std::size_t cuantos)
{
    Lectura& l = *static_cast<Lectura*>(cookie);
    // At the end this is 0, which stdio takes as end of file.
    const std::size_t tomados = std::min(cuantos, l.bytes.size() - l.leidos);
    std::memcpy(destino, l.bytes.data() + l.leidos, tomados);
    l.leidos += tomados;
    return static_cast<ssize_t>(tomados);
}

int cierra(void* cookie)
{
    delete static_cast<Lectura*>(cookie);
    return 0;
}

// Claims all the bytes as written, so that stdio sees no error.
ssize_t descarta(void*, const char*, std::size_t cuantos) { return static_cast<ssize_t>(cuantos); }

} // namespace

std::FILE* leeBytes(std::string bytes)
{
    auto* lectura = new Lectura{std::move(bytes)};
    cookie_io_functions_t funciones{};
    funciones.read = lee;
    funciones.close = cierra;
    std::FILE* f = fopencookie(lectura, "r", funciones);
    // Without a stream cierra will not run, so the bytes are freed here.
    if (f == nullptr)
        delete lectura;
    return f;
}

std::FILE* escrituraPerdida()
{
    cookie_io_functions_t funciones{};
    funciones.write = descarta;
    return fopencookie(nullptr, "w", funciones);
}
