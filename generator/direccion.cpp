/*
 * Builds the page's relative address, passing the goal's name and the file's name through the
 * percent-encoder so that neither can break the fragment's fields.
 */
#include "generator/direccion.h"

namespace generador {

namespace {

bool sinReservar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string enLaDireccion(const std::string& valor)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : valor) {
        // Unsigned, or a byte above 127 could index hex negatively; byte 0xC3 gives %C3.
        const auto b = static_cast<unsigned char>(c);
        if (sinReservar(b))
            s += c;
        else
            s += {'%', hex[b >> 4], hex[b & 15]};
    }
    return s;
}

std::string direccionDeLaPagina(Meta meta, const std::string& archivo, bool sistema)
{
    return std::string("index.html#meta=") + enLaDireccion(nombreDeMeta(meta)) + "&archivo=" + enLaDireccion(archivo) +
           (sistema ? "&sistema=1" : "");
}

} // namespace generador
