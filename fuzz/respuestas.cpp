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
