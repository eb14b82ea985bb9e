/*
 * Reads a maximum grade from a cell's text and writes a share of it back in the same notation.
 * decimalDe keeps the digits as an integer mantissa with a count of decimals and the separator
 * seen; parteDe computes on those in integers alone, so no binary fraction blurs a grade.
 */
#include "campus/numero.h"

#include "campus/registros.h"

namespace campus {

namespace {

std::int64_t potenciaDe10(int exponente)
{
    std::int64_t p = 1;
    for (int k = 0; k < exponente; ++k)
        p *= 10;
    return p;
}

} // namespace

std::optional<Decimal> decimalDe(std::string_view texto)
{
    texto = recortado(texto);
    Decimal d{0, 0, 0};
    int cifras = 0;
    for (char c : texto) {
        if ((c == ',' || c == '.') && d.separador == 0 && cifras > 0) {
            d.separador = c;
        } else if (c >= '0' && c <= '9' && cifras < 12) {
            d.mantisa = d.mantisa * 10 + (c - '0');
            ++cifras;
            // Counts digits only once a separator was seen: "10,50" ends as mantisa 1050,
            // decimales 2.
            d.decimales += d.separador != 0;
        } else {
            return std::nullopt;
        }
    }
    if (cifras == 0 || (d.separador != 0 && d.decimales == 0))
        return std::nullopt;
    return d;
}

std::string parteDe(const Decimal& maximo, int logradas, int total, char separadorSiNinguno)
{
    const bool entera = logradas == total || logradas == 0 || (maximo.mantisa * logradas) % total == 0;
    const int decimales = maximo.decimales > 0 || entera ? maximo.decimales : 2;
    // Below 10^12 * 100 * 10^4 * 2: inside 64 bits.
    const std::int64_t escalado = maximo.mantisa * potenciaDe10(decimales - maximo.decimales) * logradas;
    // Half up: 1/3 of "10" gives (2 * 1000 + 3) / 6 = 333, written 3.33.
    const std::int64_t valor = (2 * escalado + total) / (2 * static_cast<std::int64_t>(total));
    const std::int64_t unidad = potenciaDe10(decimales);
    std::string texto = std::to_string(valor / unidad);
    if (decimales > 0) {
        // Adding unidad keeps leading zeros: 5 of 100 becomes "105", then "05".
        const std::string fraccion = std::to_string(valor % unidad + unidad).substr(1);
        texto += (maximo.separador != 0 ? maximo.separador : separadorSiNinguno) + fraccion;
    }
    return texto;
}

} // namespace campus
