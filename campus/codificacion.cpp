/*
 * Turns bytes of unknown encoding into UTF-8 and back, noting the encoding and mark they came
 * with. The tests run from the most telling to the least: UTF-16 marks, null bytes, valid UTF-8,
 * and last Windows-1252, which would accept any byte and so must not be tried earlier.
 */
#include "campus/codificacion.h"

#include "services/utf8.h"

#include <algorithm>
#include <optional>

namespace campus {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined stand
// for the C1 controls of the same number, as Latin-1 reads them.
constexpr char16_t W1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t deW1252(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? W1252[byte - 0x80] : byte; }

std::optional<char> aW1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The euro sign, first in the table, becomes byte 0x80. U+0081 is in the table and keeps its
    // number, but U+0080 is not, so it has no byte.
    const auto p = std::find(std::begin(W1252), std::end(W1252), c);
    if (p == std::end(W1252))
        return std::nullopt;
    return static_cast<char>(0x80 + (p - std::begin(W1252)));
}

Texto error(std::string motivo)
{
    Texto t;
    t.error = std::move(motivo);
    return t;
}

} // namespace

Texto textoDe(std::string_view bytes)
{
    Texto t;
    const auto empieza = [&](std::string_view marca) { return bytes.substr(0, marca.size()) == marca; };
    if (empieza("\xFF\xFE") || empieza("\xFE\xFF")) {
        const bool be = empieza("\xFE\xFF");
        std::optional<std::string> texto = deUtf16(bytes.substr(2), be);
        if (!texto)
            return error("UTF-16 mal formado");
        t.codificacion = be ? Codificacion::utf16be : Codificacion::utf16le;
        t.marca = bytes.substr(0, 2);
        t.texto = std::move(*texto);
        return t;
    }
    // Must come after the UTF-16 branch, where plain Latin text has a zero in every other byte.
    if (bytes.find('\0') != std::string_view::npos)
        return error("no es texto: tiene bytes nulos");
    if (empieza("\xEF\xBB\xBF")) {
        t.marca = bytes.substr(0, 3);
        bytes.remove_prefix(3);
    }
    if (esUtf8(bytes)) {
        t.texto = bytes;
        return t;
    }
    // The mark already declared UTF-8, so bad bytes after it are an error rather than a reason to
    // fall back to Windows-1252.
    if (!t.marca.empty())
        return error("UTF-8 mal formado tras su marca");
    t.codificacion = Codificacion::windows1252;
    for (char c : bytes)
        anadeUtf8(t.texto, deW1252(static_cast<unsigned char>(c)));
    return t;
}

std::string enCodificacion(Codificacion codificacion, std::string_view texto)
{
    switch (codificacion) {
    case Codificacion::utf8:
        return std::string(texto);
    case Codificacion::utf16le:
    case Codificacion::utf16be:
        return aUtf16(texto, codificacion == Codificacion::utf16be);
    case Codificacion::windows1252:
        break;
    }
    std::string bytes;
    for (std::size_t k = 0; k < texto.size();) {
        const Punto p = puntoEn(texto, k);
        // A largo of 0 means no character could be read here: one byte is skipped and '?' written,
        // so the loop still advances.
        k += p.largo == 0 ? 1 : p.largo;
        bytes += aW1252(p.largo == 0 ? U'?' : p.valor).value_or('?');
    }
    return bytes;
}

} // namespace campus
