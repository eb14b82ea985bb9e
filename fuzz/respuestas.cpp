// Arbitrary bytes as an answers file, read as the commands read one: a
// refusal gives no text; a text has no NUL; what was decoded from UTF-16 is
// UTF-8 that encodes back to the same bytes; text kept as it was without a
// note is UTF-8.
#include "runner/respuestas.h"

#include "services/utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void falla() { __builtin_trap(); }

// The code points of well-formed UTF-8, as UTF-16 units in that byte order.
std::string aUtf16(std::string_view texto, bool bigEndian)
{
    std::string bytes;
    const auto unidad = [&](std::uint32_t u) {
        const char alto = static_cast<char>(u >> 8), bajo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : bajo;
        bytes += bigEndian ? bajo : alto;
    };
    for (std::size_t k = 0; k < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[k]);
        const std::size_t largo = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::uint32_t valor = largo == 1 ? c : c & (0x7Fu >> largo);
        for (std::size_t s = 1; s < largo; ++s)
            valor = valor << 6 | (static_cast<unsigned char>(texto[k + s]) & 0x3Fu);
        if (valor >= 0x10000) {
            unidad(0xD800 + ((valor - 0x10000) >> 10));
            unidad(0xDC00 + ((valor - 0x10000) & 0x3FF));
        } else {
            unidad(valor);
        }
        k += largo;
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    const Respuestas r = textoDeRespuestas(bytes);
    if (!r.error.empty()) {
        if (!r.texto.empty() || !r.nota.empty())
            falla();
        return 0;
    }
    if (r.texto.empty() || r.texto.find('\0') != std::string::npos)
        falla();
    const bool le = r.nota == "convertido de UTF-16 LE", be = r.nota == "convertido de UTF-16 BE";
    if (le || be) {
        if (!esUtf8(r.texto) || aUtf16(r.texto, be) != bytes.substr(2))
            falla();
    } else if (r.nota == "marca BOM de UTF-8 quitada") {
        if (r.texto != bytes.substr(3))
            falla();
    } else if (r.texto != bytes || (r.nota.empty() && !esUtf8(r.texto))) {
        falla();
    }
    return 0;
}
