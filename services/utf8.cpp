/*
 * Decodes, checks, measures and cleans UTF-8, and converts it from and to UTF-16. puntoEn is the
 * one decoder: the functions that walk a text by sequences advance by the largo it gives, and each
 * decides what a largo of 0 means. esUtf8 stops there, while anchoEnPantalla, legible and aUtf16
 * put something in the place of that one byte and go on. anadeUtf8 is the encoder, used by
 * deUtf16.
 */
#include "services/utf8.h"

#include <cstdint>
#include <iterator>

namespace {

std::size_t secuencia(std::string_view texto, std::size_t k)
{
    return puntoEn(texto, k).largo;
}

} // namespace

// k must be below texto.size(), as the first byte is read unchecked. That byte gives the length,
// its own payload bits and the smallest value the length may carry; each byte after it adds six
// bits. E2 82 AC goes 0x2, 0x82, 0x20AC.
Punto puntoEn(std::string_view texto, std::size_t k)
{
    const auto c = static_cast<unsigned char>(texto[k]);
    std::size_t largo;
    std::uint32_t minimo, valor;
    if (c < 0x80)
        return {c, 1};
    if ((c & 0xE0) == 0xC0) {
        largo = 2, minimo = 0x80, valor = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        largo = 3, minimo = 0x800, valor = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        largo = 4, minimo = 0x10000, valor = c & 0x07u;
    } else {
        return {0, 0};
    }
    // Checked before the loop, which indexes up to largo - 1 bytes past k.
    if (k + largo > texto.size())
        return {0, 0};
    for (std::size_t s = 1; s < largo; ++s) {
        const auto d = static_cast<unsigned char>(texto[k + s]);
        if ((d & 0xC0) != 0x80)
            return {0, 0};
        valor = valor << 6 | (d & 0x3Fu);
    }
    // The bit patterns alone let these through: C0 80 decodes to 0, below its minimum of 0x80; ED
    // A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
        return {0, 0};
    return {static_cast<char32_t>(valor), largo};
}

namespace {

// Both ends belong to the range, so a lone character is written twice, as 0x0670 is.
struct Tramo {
    std::uint32_t desde, hasta;
};

bool enTramos(std::uint32_t c, const Tramo* tramos, std::size_t cuantos)
{
    for (std::size_t t = 0; t < cuantos; ++t)
        if (c >= tramos[t].desde && c <= tramos[t].hasta)
            return true;
    return false;
}

// The combining marks of the scripts a class's names are written in, and
// the characters that take no column.
const Tramo SIN_ANCHO[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
    {0xE0100, 0xE01EF},
};

// East Asian wide and fullwidth.
const Tramo ANCHOS[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

std::size_t anchoDe(std::uint32_t c)
{
    // Looked up first because the tables overlap: U+302A and U+3099 also fall within wide ranges,
    // and would otherwise take two columns.
    if (enTramos(c, SIN_ANCHO, std::size(SIN_ANCHO)))
        return 0;
    return enTramos(c, ANCHOS, std::size(ANCHOS)) ? 2 : 1;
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

// Counts the bytes that are not continuation bytes (10xxxxxx), one for each sequence: C3 B1 counts
// once. Nothing is decoded, hence the need for well-formed text.
std::size_t puntosDeCodigo(std::string_view texto)
{
    std::size_t puntos = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++puntos;
    return puntos;
}

std::size_t anchoEnPantalla(std::string_view texto)
{
    std::size_t ancho = 0;
    for (std::size_t k = 0; k < texto.size();) {
        const Punto p = puntoEn(texto, k);
        // A byte that is not UTF-8 shows as one replacement character.
        ancho += p.largo == 0 ? 1 : anchoDe(p.valor);
        // Without the step of 1, a malformed byte would hold the loop in place for ever.
        k += p.largo == 0 ? 1 : p.largo;
    }
    return ancho;
}

std::string legible(std::string_view texto, std::string_view reemplazo)
{
    std::string limpio;
    limpio.reserve(texto.size());
    // Clean text is copied a run at a time: most texts are clean throughout.
    std::size_t desde = 0;
    for (std::size_t k = 0; k < texto.size();) {
        const std::size_t largo = secuencia(texto, k);
        const auto c = static_cast<unsigned char>(texto[k]);
        // U+0080 to U+009F are written C2 80 to C2 9F. Testing largo first guarantees that texto[k
        // + 1] exists.
        const bool c1 = largo == 2 && c == 0xC2 && static_cast<unsigned char>(texto[k + 1]) < 0xA0;
        if (largo == 0 || c < 0x20 || c == 0x7F || c1) {
            // The clean run from desde up to k goes out before the replacement, and the next run
            // starts after what was replaced. With "a\nb", "a" and the replacement are written
            // here, and "b" after the loop.
            limpio.append(texto.substr(desde, k - desde));
            limpio += reemplazo;
            k += largo == 0 ? 1 : largo;
            desde = k;
        } else {
            k += largo;
        }
    }
    limpio.append(texto.substr(desde));
    return limpio;
}

// The value is not checked: a surrogate or one past 0x10FFFF would come out as malformed bytes, so
// deUtf16 joins its pairs before calling.
void anadeUtf8(std::string& texto, char32_t punto)
{
    const auto c = static_cast<std::uint32_t>(punto);
    if (c < 0x80) {
        texto += static_cast<char>(c);
    } else if (c < 0x800) {
        texto += static_cast<char>(0xC0 | (c >> 6));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        texto += static_cast<char>(0xE0 | (c >> 12));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texto += static_cast<char>(0xF0 | (c >> 18));
        texto += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texto += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::string> deUtf16(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unidad = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(bytes[k]), b = static_cast<unsigned char>(bytes[k + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::string texto;
    texto.reserve(bytes.size() / 2);
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
        std::uint32_t c = unidad(k);
        // A low surrogate is consumed together with its high one below, so one met here has no
        // partner.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (k + 2 >= bytes.size())
                return std::nullopt;
            const std::uint32_t baja = unidad(k + 2);
            if (baja < 0xDC00 || baja > 0xDFFF)
                return std::nullopt;
            // Each half carries ten bits of the value less 0x10000: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600. The extra step of 2 then skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (baja - 0xDC00);
            k += 2;
        }
        anadeUtf8(texto, static_cast<char32_t>(c));
    }
    return texto;
}

std::string aUtf16(std::string_view texto, bool bigEndian)
{
    std::string bytes;
    // Enough for any input: a sequence of one to three bytes becomes one unit, and one of four
    // becomes two units.
    bytes.reserve(texto.size() * 2);
    const auto unidad = [&](std::uint32_t u) {
        const auto alto = static_cast<char>(u >> 8), bajo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : bajo;
        bytes += bigEndian ? bajo : alto;
    };
    for (std::size_t k = 0; k < texto.size();) {
        const Punto p = puntoEn(texto, k);
        // A malformed byte becomes U+FFFD, so only well-formed text survives the way there and
        // back.
        const auto c = p.largo == 0 ? 0xFFFDu : static_cast<std::uint32_t>(p.valor);
        if (c >= 0x10000) {
            // The reverse of the sum in deUtf16: 0x1F600 less 0x10000 is 0xF600, whose high bits
            // 0x3D and low ten bits 0x200 give D83D DE00.
            unidad(0xD800 + ((c - 0x10000) >> 10));
            unidad(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unidad(c);
        }
        k += p.largo == 0 ? 1 : p.largo;
    }
    return bytes;
}
