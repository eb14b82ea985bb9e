#include "campus/html.h"

#include "campus/registros.h"
#include "services/utf8.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace campus {

namespace {

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The tag's name, lowercased, with its '/' when it closes one: "/p", "br".
std::string nombreDeEtiqueta(std::string_view etiqueta)
{
    std::string nombre;
    for (std::size_t k = 0; k < etiqueta.size(); ++k) {
        const char c = etiqueta[k];
        if (c == '/' && k == 0)
            nombre += c;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            nombre += minuscula(c);
        else
            break;
    }
    return nombre;
}

// Whether texto has buscado (lowercase) at k, whatever its case.
bool empiezaAqui(std::string_view texto, std::size_t k, std::string_view buscado)
{
    if (texto.size() - k < buscado.size())
        return false;
    for (std::size_t j = 0; j < buscado.size(); ++j)
        if (minuscula(texto[k + j]) != buscado[j])
            return false;
    return true;
}

bool entre(const std::string& nombre, std::initializer_list<std::string_view> nombres)
{
    for (std::string_view n : nombres)
        if (nombre == n)
            return true;
    return false;
}

// What no page shows as text: up to the tag that closes it.
bool sinTexto(const std::string& nombre) { return entre(nombre, {"head", "title", "script", "style", "h1"}); }

// A line break, or where a block opens or closes.
bool terminaLinea(const std::string& nombre)
{
    const std::string bloque = nombre.starts_with('/') ? nombre.substr(1) : nombre;
    return nombre == "br" ||
           entre(bloque, {"p", "div", "li", "tr", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "ul", "ol", "table"});
}

// Whether any tag of the page ends a line.
bool marcaLineas(std::string_view html)
{
    for (std::size_t k = html.find('<'); k != std::string_view::npos; k = html.find('<', k + 1))
        if (terminaLinea(nombreDeEtiqueta(html.substr(k + 1, std::min<std::size_t>(html.size() - k - 1, 16)))))
            return true;
    return false;
}

// "&amp;" and the like at texto[k]; k is left after it. Unknown ones stay.
std::string entidad(std::string_view texto, std::size_t& k)
{
    // Looked for only where a name could end: a text of many '&' stays linear.
    const std::size_t cerca = texto.substr(k, 11).find(';');
    const std::size_t fin = cerca == std::string_view::npos ? cerca : k + cerca;
    if (fin == std::string_view::npos) {
        ++k;
        return "&";
    }
    const std::string_view nombre = texto.substr(k + 1, fin - k - 1);
    static const struct {
        std::string_view nombre, texto;
    } conocidas[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& c : conocidas)
        if (nombre == c.nombre) {
            k = fin + 1;
            return std::string(c.texto);
        }
    if (nombre.size() > 1 && nombre[0] == '#') {
        const bool hex = nombre[1] == 'x' || nombre[1] == 'X';
        std::uint32_t valor = 0;
        bool bien = nombre.size() > (hex ? 2u : 1u);
        for (char c : nombre.substr(hex ? 2 : 1)) {
            const int cifra = c >= '0' && c <= '9' ? c - '0'
                              : hex && minuscula(c) >= 'a' && minuscula(c) <= 'f' ? minuscula(c) - 'a' + 10
                                                                                 : -1;
            bien = bien && cifra >= 0 && valor <= 0x10FFFF;
            valor = valor * (hex ? 16u : 10u) + static_cast<std::uint32_t>(cifra < 0 ? 0 : cifra);
        }
        if (bien && valor > 0 && valor <= 0x10FFFF && (valor < 0xD800 || valor > 0xDFFF)) {
            std::string t;
            anadeUtf8(t, valor == 0xA0 ? U' ' : static_cast<char32_t>(valor));
            k = fin + 1;
            return t;
        }
    }
    ++k;
    return "&";
}

} // namespace

std::string lineasDeHtml(std::string_view html)
{
    if (html.find('<') == std::string_view::npos)
        return std::string(html);
    // Text typed in a plain text area comes with no tag that ends a line:
    // its own line breaks are the lines.
    const bool conMarcas = marcaLineas(html);
    bool enPre = false;
    std::string lineas, linea;
    const auto acaba = [&] {
        if (const std::string_view l = recortado(linea); !l.empty())
            lineas += std::string(l) + '\n';
        linea.clear();
    };
    for (std::size_t k = 0; k < html.size();) {
        const char c = html[k];
        if (c == '<') {
            const std::size_t cierre = html.find('>', k);
            const std::string nombre = nombreDeEtiqueta(html.substr(k + 1, cierre == std::string_view::npos ? 0 : cierre - k - 1));
            k = cierre == std::string_view::npos ? html.size() : cierre + 1;
            if (sinTexto(nombre)) {
                // Its content is skipped up to "</nombre".
                const std::string fin = "</" + nombre;
                while (k < html.size() && !empiezaAqui(html, k, fin))
                    ++k;
            } else if (terminaLinea(nombre)) {
                acaba();
            }
            enPre = nombre == "pre" || (enPre && nombre != "/pre");
        } else if (c == '&') {
            linea += entidad(html, k);
        } else if (c == '\n' || c == '\r') {
            // Elsewhere the page's own line breaks are spaces, as a browser takes them.
            if (!conMarcas || enPre)
                acaba();
            else
                linea += ' ';
            ++k;
        } else {
            linea += c;
            ++k;
        }
    }
    acaba();
    return lineas;
}

} // namespace campus
