#include "solution/avisos.h"

#include "dialogue/operaciones.h"
#include "notation/notacion.h"

#include <cstddef>

namespace solucion {

namespace {

// The length of the well-formed UTF-8 sequence at the start of t (shortest
// form, no surrogate, at most U+10FFFF, no C1 control), or 0.
std::size_t largoUtf8(const std::string& t, std::size_t k)
{
    const auto byte = [&](std::size_t d) { return static_cast<unsigned char>(t[k + d]); };
    const unsigned char b = byte(0);
    std::size_t largo;
    char32_t punto;
    if (b < 0x80)
        return b >= 0x20 && b != 0x7F ? 1 : 0;
    if (b >= 0xC2 && b <= 0xDF) {
        largo = 2;
        punto = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        largo = 3;
        punto = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        largo = 4;
        punto = b & 0x07u;
    } else {
        return 0;
    }
    if (k + largo > t.size())
        return 0;
    for (std::size_t d = 1; d < largo; ++d) {
        if ((byte(d) & 0xC0u) != 0x80u)
            return 0;
        punto = (punto << 6) | (byte(d) & 0x3Fu);
    }
    const char32_t minimo = largo == 2 ? 0x80 : largo == 3 ? 0x800 : 0x10000;
    if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF) || punto < 0xA0)
        return 0;
    return largo;
}

std::string enQuePaso(const Cadena& cadena, const std::string& operacion)
{
    if (cadena.pasoCortado == 0)
        return "";
    const Paso& paso = cadena.paso;
    std::string que = operacion;
    if (paso.codigo == CODIGO_REDUCIDA)
        que = nombreDelEfecto(paso, Efecto::reducida);
    else if (paso.codigo == CODIGO_INVERSA)
        que = nombreDelEfecto(paso, Efecto::inversa);
    return " en el paso " + std::to_string(cadena.pasoCortado) + (que.empty() ? "" : " (" + que + ")");
}

} // namespace

std::string titulo(const Historia& hist, const std::string& nombre)
{
    return "Solución: " + (hist.origen == Origen::teclado ? std::string("teclado") : nombre);
}

std::string nombreLegible(const std::string& nombre)
{
    std::string legible;
    for (std::size_t k = 0; k < nombre.size();) {
        const std::size_t largo = largoUtf8(nombre, k);
        legible += largo == 0 ? "?" : nombre.substr(k, largo);
        k += largo == 0 ? 1 : largo;
    }
    return legible;
}

std::string avisoDelCorte(const Cadena& cadena, const std::string& operacion)
{
    switch (cadena.corte) {
    case Corte::ninguno:
        return "";
    case Corte::desbordamiento:
        return "La sesión terminó por un desbordamiento" + enQuePaso(cadena, operacion) + ".";
    case Corte::sinMemoria:
        return "La sesión terminó por falta de memoria" + enQuePaso(cadena, operacion) + ".";
    case Corte::sinCodigo0:
        return "La sesión no terminó con el código 0: las respuestas se acabaron antes.";
    }
    return "";
}

} // namespace solucion
