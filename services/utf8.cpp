#include "services/utf8.h"

#include <cstdint>

namespace {

// The length of the well-formed sequence at texto[k], or 0 for none.
std::size_t secuencia(std::string_view texto, std::size_t k)
{
    const auto c = static_cast<unsigned char>(texto[k]);
    std::size_t largo;
    std::uint32_t minimo, valor;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        largo = 2, minimo = 0x80, valor = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        largo = 3, minimo = 0x800, valor = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        largo = 4, minimo = 0x10000, valor = c & 0x07u;
    } else {
        return 0;
    }
    if (k + largo > texto.size())
        return 0;
    for (std::size_t s = 1; s < largo; ++s) {
        const auto d = static_cast<unsigned char>(texto[k + s]);
        if ((d & 0xC0) != 0x80)
            return 0;
        valor = valor << 6 | (d & 0x3Fu);
    }
    if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
        return 0;
    return largo;
}

} // namespace

bool esUtf8(std::string_view texto)
{
    for (std::size_t k = 0; k < texto.size();) {
        const std::size_t largo = secuencia(texto, k);
        if (largo == 0)
            return false;
        k += largo;
    }
    return true;
}

std::size_t puntosDeCodigo(std::string_view texto)
{
    std::size_t puntos = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++puntos;
    return puntos;
}

std::string legible(std::string_view texto, std::string_view reemplazo)
{
    std::string limpio;
    limpio.reserve(texto.size());
    for (std::size_t k = 0; k < texto.size();) {
        const std::size_t largo = secuencia(texto, k);
        const auto c = static_cast<unsigned char>(texto[k]);
        const bool c1 = largo == 2 && c == 0xC2 && static_cast<unsigned char>(texto[k + 1]) < 0xA0;
        if (largo == 0 || c < 0x20 || c == 0x7F || c1) {
            limpio += reemplazo;
            k += largo == 0 ? 1 : largo;
        } else {
            limpio.append(texto.substr(k, largo));
            k += largo;
        }
    }
    return limpio;
}

