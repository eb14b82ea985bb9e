/*
 * Decides whether a file's bytes can serve as a session's answers, and gives back either the text
 * to read, perhaps with a note, or the reason for refusing it. textoDeRespuestas drives it: size
 * and binary signatures are judged on the raw bytes, then the encoding is settled, and only the
 * decoded text is searched for NULs and compared with other kinds of text. The helpers share no
 * state, and the lines and words they return are views into the text they were given, which must
 * outlive them.
 */
#include "runner/respuestas.h"

#include "services/utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// substr stops at the end of bytes, so input shorter than the mark compares unequal instead of
// being read past its end.
bool empiezaPor(std::string_view bytes, std::string_view marca) { return bytes.substr(0, marca.size()) == marca; }

// What is plainly not an answers file, by its first bytes.
const char* formatoConocido(std::string_view bytes)
{
    // Each mark's length is taken up to its first NUL, so a signature with a zero byte inside
    // would be cut short in this table.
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
        {"{\\rtf", "es un documento RTF (¿guardado con TextEdit o WordPad?), no texto sin formato"},
    };
    for (const auto& f : formatos)
        if (empiezaPor(bytes, f.marca))
            return f.nombre;
    return nullptr;
}

// Text saved as UTF-16 without its mark: a NUL beside nearly every ASCII byte.
bool pareceUtf16SinMarca(std::string_view bytes)
{
    // ASCII in UTF-16 has its NULs at odd offsets when little-endian and at even ones when
    // big-endian, so the two are counted apart.
    std::size_t nulosPares = 0, nulosImpares = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\0')
            ++(k % 2 == 0 ? nulosPares : nulosImpares);
    const std::size_t mitad = bytes.size() / 2;
    // Nine tenths of the byte pairs must have their NUL on the same side: of 10 pairs, 9 are
    // enough and 8 are not. Without mitad > 0, a single byte would pass as 0 >= 0.
    return mitad > 0 && (nulosPares * 10 >= mitad * 9 || nulosImpares * 10 >= mitad * 9);
}

Respuestas rechazo(std::string motivo) { return {"", "", std::move(motivo)}; }

// Blank lines and one final CR are dropped, but leading spaces stay, since otroTexto looks for
// indentation in these lines.
std::vector<std::string_view> lineasNoVacias(std::string_view texto)
{
    std::vector<std::string_view> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        // With no further newline, find gives npos and min turns it into the end of the text, so
        // an unterminated last line is kept.
        std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        std::string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);
        if (linea.find_first_not_of(" \t") != std::string_view::npos)
            lineas.push_back(linea);
        inicio = fin + 1;
    }
    return lineas;
}

std::vector<std::string_view> palabras(std::string_view linea)
{
    std::vector<std::string_view> p;
    for (std::size_t k = linea.find_first_not_of(" \t"); k != std::string_view::npos; k = linea.find_first_not_of(" \t", k)) {
        const std::size_t fin = std::min(linea.find_first_of(" \t", k), linea.size());
        p.push_back(linea.substr(k, fin - k));
        k = fin;
    }
    return p;
}

// An entry as a data file writes it: 3, -2, 1.5, 2/3.
bool esNumero(std::string_view t)
{
    if (!t.empty() && (t[0] == '-' || t[0] == '+'))
        t.remove_prefix(1);
    // Splits at the first sign only, and both sides need digits: 2/3 passes, while .5, 3. and
    // 1/2/3 do not.
    const std::size_t signo = t.find_first_of("./");
    const auto cifras = [](std::string_view c) {
        return !c.empty() && std::all_of(c.begin(), c.end(), [](char d) { return d >= '0' && d <= '9'; });
    };
    return signo == std::string_view::npos ? cifras(t) : cifras(t.substr(0, signo)) && cifras(t.substr(signo + 1));
}

// "3 3" and then three rows of three numbers: a matrix, m × n.
std::string matrizDeDatos(const std::vector<std::string_view>& lineas)
{
    if (lineas.empty())
        return "";
    const std::vector<std::string_view> dimensiones = palabras(lineas[0]);
    // esNumero also takes signs and fractions, which a dimension cannot have. Four digits at most
    // keep std::stoi within range, so it cannot throw.
    if (dimensiones.size() != 2 || !esNumero(dimensiones[0]) || !esNumero(dimensiones[1]) ||
        dimensiones[0].find_first_of("./-+") != std::string_view::npos ||
        dimensiones[1].find_first_of("./-+") != std::string_view::npos || dimensiones[0].size() > 4 ||
        dimensiones[1].size() > 4)
        return "";
    const int m = std::stoi(std::string(dimensiones[0])), n = std::stoi(std::string(dimensiones[1]));
    // The count must match exactly: "3 3" needs four non-blank lines in all, and one more or one
    // fewer means this is not taken for a matrix.
    if (m < 1 || n < 1 || lineas.size() != static_cast<std::size_t>(m) + 1)
        return "";
    for (std::size_t k = 1; k < lineas.size(); ++k) {
        const std::vector<std::string_view> fila = palabras(lineas[k]);
        if (fila.size() != static_cast<std::size_t>(n) || !std::all_of(fila.begin(), fila.end(), esNumero))
            return "";
    }
    return std::to_string(m) + "×" + std::to_string(n);
}

// A page a browser would show (a platform's page for a link handed in, a
// file saved from a browser): it opens with its doctype or its html tag.
bool esPaginaWeb(std::string_view texto)
{
    const std::size_t inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos)
        return false;
    // Fourteen characters are just enough for the longer of the two openings, "<!doctype html".
    // Only ASCII letters are lowered, whatever the locale.
    std::string comienzo(texto.substr(inicio, 14));
    for (char& c : comienzo)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return comienzo.starts_with("<!doctype html") || comienzo.starts_with("<html");
}

// The heading every session prints first (dialogue/sesion.cpp).
constexpr std::string_view TITULO = "OPERACIONES ELEMENTALES CON MATRICES CUYOS ELEMENTOS";

// Text that is plainly something else than a session's answers, said as
// what it is; empty for none.
std::string otroTexto(std::string_view texto)
{
    // The heading is searched for anywhere, so text placed before it does not hide a transcript.
    if (texto.find(TITULO) != std::string_view::npos)
        return "es la transcripción (la salida de opfilas), no el archivo de respuestas";
    if (esPaginaWeb(texto))
        return "es una página web (HTML), no el archivo de respuestas";
    const std::vector<std::string_view> lineas = lineasNoVacias(texto);
    if (const std::string matriz = matrizDeDatos(lineas); !matriz.empty())
        return "es un archivo de datos (una matriz " + matriz + "), no el archivo de respuestas";
    // A single line without indentation is enough to let the text through. The empty check matters
    // because all_of is true for no lines at all.
    if (!lineas.empty() && std::all_of(lineas.begin(), lineas.end(), [](std::string_view l) {
            return l[0] == ' ' || l[0] == '\t';
        }))
        return "cada línea empieza con espacios (sangría): opfilas rechaza así cada respuesta";
    return "";
}

} // namespace

Respuestas textoDeRespuestas(std::string_view bytes)
{
    if (bytes.empty())
        return rechazo("vacío");
    // The limit is on the bytes as received, before decoding; exactly 1 MiB still passes.
    if (bytes.size() > TAMANO_MAXIMO_RESPUESTAS)
        return rechazo("más de 1 MiB: no es un archivo de respuestas");
    if (const char* formato = formatoConocido(bytes))
        return rechazo(formato);

    Respuestas r;
    if (empiezaPor(bytes, "\xEF\xBB\xBF")) {
        r.texto = bytes.substr(3);
        r.nota = "marca BOM de UTF-8 quitada";
    } else if (empiezaPor(bytes, "\xFF\xFE") || empiezaPor(bytes, "\xFE\xFF")) {
        // The mark is U+FEFF, so FE coming first means the high byte leads. The mark itself is
        // removed before decoding.
        const bool bigEndian = bytes[0] == '\xFE';
        std::optional<std::string> texto = deUtf16(bytes.substr(2), bigEndian);
        if (!texto)
            return rechazo("UTF-16 mal formado");
        r.texto = std::move(*texto);
        r.nota = bigEndian ? "convertido de UTF-16 BE" : "convertido de UTF-16 LE";
    } else {
        r.texto = bytes;
    }
    // Catches a file that held nothing but its mark, which the first check let through.
    if (r.texto.empty())
        return rechazo("vacío");
    // Looks at the decoded text, because properly marked UTF-16 is full of NULs in its raw bytes.
    if (r.texto.find('\0') != std::string::npos)
        return rechazo(pareceUtf16SinMarca(bytes) ? "no es texto: tiene bytes nulos (¿UTF-16 sin marca BOM?)"
                                                  : "no es texto: tiene bytes nulos");
    // Saved in a Windows code page: the program reads its bytes as they are,
    // and opens the names in it as that system does.
    if (!esUtf8(r.texto) && r.nota.empty())
        r.nota = "no es UTF-8: leído tal cual";
    if (std::string otro = otroTexto(r.texto); !otro.empty())
        return rechazo(std::move(otro));
    return r;
}

// Tests the same three marks that textoDeRespuestas handles, so the two must change together.
bool empiezaConMarca(std::string_view bytes)
{
    return empiezaPor(bytes, "\xEF\xBB\xBF") || empiezaPor(bytes, "\xFF\xFE") || empiezaPor(bytes, "\xFE\xFF");
}
