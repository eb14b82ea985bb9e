/*
 * Turns the bytes of a text into UTF-8 according to the mark they begin with. textoDeRespuestas
 * picks the case and, for UTF-16, hands the bytes with their mark to desdeUtf16, which joins them
 * into code points that anadeUtf8 appends one by one.
 */
#include "solution/texto_de_respuestas.h"

#include <cstddef>

namespace solucion {

namespace {

// The lead byte takes the top bits and each byte after it six more: U+20AC becomes E2 82 AC. The
// callers' code points are at most 0x10FFFF and never surrogates.
void anadeUtf8(char32_t punto, std::string& t)
{
    const auto byte = [&](unsigned v) { t += static_cast<char>(v); };
    if (punto < 0x80) {
        byte(static_cast<unsigned>(punto));
    } else if (punto < 0x800) {
        byte(0xC0u | static_cast<unsigned>(punto >> 6));
        byte(0x80u | static_cast<unsigned>(punto & 0x3F));
    } else if (punto < 0x10000) {
        byte(0xE0u | static_cast<unsigned>(punto >> 12));
        byte(0x80u | static_cast<unsigned>((punto >> 6) & 0x3F));
        byte(0x80u | static_cast<unsigned>(punto & 0x3F));
    } else {
        byte(0xF0u | static_cast<unsigned>(punto >> 18));
        byte(0x80u | static_cast<unsigned>((punto >> 12) & 0x3F));
        byte(0x80u | static_cast<unsigned>((punto >> 6) & 0x3F));
        byte(0x80u | static_cast<unsigned>(punto & 0x3F));
    }
}

std::optional<std::string> desdeUtf16(const std::string& bytes, bool mayorPrimero)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unidad = [&](std::size_t k) -> char32_t {
        const auto alto = static_cast<unsigned char>(bytes[mayorPrimero ? k : k + 1]);
        const auto bajo = static_cast<unsigned char>(bytes[mayorPrimero ? k + 1 : k]);
        return static_cast<char32_t>(alto << 8 | bajo);
    };
    std::string t;
    // Starts past the mark. The size is even here, so k + 1 stays in range.
    for (std::size_t k = 2; k < bytes.size(); k += 2) {
        char32_t punto = unidad(k);
        if (punto >= 0xDC00 && punto <= 0xDFFF)
            return std::nullopt;
        if (punto >= 0xD800 && punto <= 0xDBFF) {
            // At the end of the bytes, 0 takes the place of the second half and fails the test
            // below.
            const char32_t segunda = k + 2 < bytes.size() ? unidad(k + 2) : 0;
            if (segunda < 0xDC00 || segunda > 0xDFFF)
                return std::nullopt;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            punto = 0x10000 + ((punto - 0xD800) << 10) + (segunda - 0xDC00);
            k += 2;
        }
        anadeUtf8(punto, t);
    }
    return t;
}

bool empiezaCon(const std::string& bytes, const char* marca, std::size_t largo)
{
    // compare clips the range to the size of bytes, so an input shorter than the mark, even an
    // empty one, is just unequal.
    return bytes.compare(0, largo, marca, largo) == 0;
}

} // namespace

std::optional<std::string> textoDeRespuestas(const std::string& bytes)
{
    if (empiezaCon(bytes, "\xEF\xBB\xBF", 3))
        return bytes.substr(3);
    if (empiezaCon(bytes, "\xFE\xFF", 2))
        return desdeUtf16(bytes, true);
    if (empiezaCon(bytes, "\xFF\xFE", 2))
        return desdeUtf16(bytes, false);
    return bytes;
}

} // namespace solucion
