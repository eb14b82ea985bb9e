#include "runner/respuestas.h"

#include "services/utf8.h"

#include <cstdint>
#include <optional>

namespace {

bool empiezaPor(std::string_view bytes, std::string_view marca) { return bytes.substr(0, marca.size()) == marca; }

// What is plainly not an answers file, by its first bytes.
const char* formatoConocido(std::string_view bytes)
{
    static const struct {
        std::string_view marca;
        const char* nombre;
    } formatos[] = {
        {"\x89PNG\r\n\x1a\n", "es una imagen PNG"},
        {"\xFF\xD8\xFF", "es una imagen JPEG"},
        {"GIF87a", "es una imagen GIF"},
        {"GIF89a", "es una imagen GIF"},
        {"%PDF-", "es un PDF"},
        {"PK\x03\x04", "es un archivo ZIP (¿un documento de Word o de LibreOffice?)"},
    };
    for (const auto& f : formatos)
        if (empiezaPor(bytes, f.marca))
            return f.nombre;
    return nullptr;
}

void anadeUtf8(std::string& texto, std::uint32_t c)
{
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

// UTF-16 after its mark, to UTF-8; nothing when a unit is cut or a
// surrogate is unpaired.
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
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (k + 2 >= bytes.size())
                return std::nullopt;
            const std::uint32_t baja = unidad(k + 2);
            if (baja < 0xDC00 || baja > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (baja - 0xDC00);
            k += 2;
        }
        anadeUtf8(texto, c);
    }
    return texto;
}

// Text saved as UTF-16 without its mark: a NUL beside nearly every ASCII byte.
bool pareceUtf16SinMarca(std::string_view bytes)
{
    std::size_t nulosPares = 0, nulosImpares = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\0')
            ++(k % 2 == 0 ? nulosPares : nulosImpares);
    const std::size_t mitad = bytes.size() / 2;
    return mitad > 0 && (nulosPares * 10 >= mitad * 9 || nulosImpares * 10 >= mitad * 9);
}

Respuestas rechazo(std::string motivo) { return {"", "", std::move(motivo)}; }

} // namespace

Respuestas textoDeRespuestas(std::string_view bytes)
{
    if (bytes.empty())
        return rechazo("vacío");
    if (bytes.size() > TAMANO_MAXIMO_RESPUESTAS)
        return rechazo("más de 1 MiB: no es un archivo de respuestas");
    if (const char* formato = formatoConocido(bytes))
        return rechazo(formato);

    Respuestas r;
    if (empiezaPor(bytes, "\xEF\xBB\xBF")) {
        r.texto = bytes.substr(3);
        r.nota = "marca BOM de UTF-8 quitada";
    } else if (empiezaPor(bytes, "\xFF\xFE") || empiezaPor(bytes, "\xFE\xFF")) {
        const bool bigEndian = bytes[0] == '\xFE';
        std::optional<std::string> texto = deUtf16(bytes.substr(2), bigEndian);
        if (!texto)
            return rechazo("UTF-16 mal formado");
        r.texto = std::move(*texto);
        r.nota = bigEndian ? "convertido de UTF-16 BE" : "convertido de UTF-16 LE";
    } else {
        r.texto = bytes;
    }
    if (r.texto.empty())
        return rechazo("vacío");
    if (r.texto.find('\0') != std::string::npos)
        return rechazo(pareceUtf16SinMarca(bytes) ? "no es texto: tiene bytes nulos (¿UTF-16 sin marca BOM?)"
                                                  : "no es texto: tiene bytes nulos");
    // Saved in a Windows code page: the program reads its bytes as they are,
    // and opens the names in it as that system does.
    if (!esUtf8(r.texto) && r.nota.empty())
        r.nota = "no es UTF-8: leído tal cual";
    return r;
}

bool empiezaConMarca(std::string_view bytes)
{
    return empiezaPor(bytes, "\xEF\xBB\xBF") || empiezaPor(bytes, "\xFF\xFE") || empiezaPor(bytes, "\xFE\xFF");
}
