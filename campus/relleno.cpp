#include "campus/relleno.h"

#include <map>

namespace campus {

namespace {

// The sheet's own decimal separator when its scale writes none.
char separadorDecimal(const Hoja& h) { return h.enEspanol || h.separador == ';' ? ',' : '.'; }

std::optional<std::string> notaDe(const Hoja& h, const Calificacion& c)
{
    if (!c.parte)
        return std::nullopt;
    std::optional<Decimal> maximo = h.puntos;
    if (h.formato == Formato::moodle) {
        const std::vector<Campo>& campos = h.registros[c.registro].campos;
        if (*h.columnaMaximo < campos.size())
            maximo = decimalDe(campos[*h.columnaMaximo].valor);
    }
    if (!maximo)
        return std::nullopt;
    return parteDe(*maximo, c.parte->logradas, c.parte->total, separadorDecimal(h));
}

// What opfilas writes starts so; a teacher's own words before it are kept.
constexpr std::string_view FIRMA = "opfilas: ";
constexpr std::string_view SALTO = "<br>";

// Moodle keeps a feedback comment as HTML: a file's name such as
// "<b>.txt" in it is text, not markup. The teacher's comment already in the
// sheet stays, and what an earlier run of opfilas wrote after it goes.
std::string comentarioDe(const std::string& teniaLaHoja, const std::string& texto)
{
    std::string html(FIRMA);
    html.reserve(html.size() + texto.size());
    for (char c : texto) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        default: html += c;
        }
    }
    std::string_view suyo = teniaLaHoja;
    if (suyo.starts_with(FIRMA))
        suyo = {};
    else if (const std::size_t antes = suyo.find(std::string(SALTO) + std::string(FIRMA)); antes != std::string_view::npos)
        suyo = suyo.substr(0, antes);
    return suyo.empty() ? html : std::string(suyo) + std::string(SALTO) + html;
}

} // namespace

std::string hojaRellena(const Hoja& hoja, const std::vector<Calificacion>& calificaciones)
{
    // What each filled record gets, by column.
    std::map<std::size_t, std::map<std::size_t, std::string>> nuevos;
    for (const Calificacion& c : calificaciones) {
        if (std::optional<std::string> nota = notaDe(hoja, c))
            nuevos[c.registro][hoja.columnaNota] = *nota;
        if (c.comentario && hoja.columnaComentario) {
            const std::vector<Campo>& campos = hoja.registros[c.registro].campos;
            const std::string tenia = *hoja.columnaComentario < campos.size() ? campos[*hoja.columnaComentario].valor : "";
            nuevos[c.registro][*hoja.columnaComentario] = comentarioDe(tenia, *c.comentario);
        }
    }
    const std::string& texto = hoja.texto.texto;
    std::string salida;
    salida.reserve(texto.size() + texto.size() / 4);
    std::size_t copiado = 0;
    for (const auto& [registro, columnas] : nuevos) {
        const Registro& r = hoja.registros[registro];
        std::size_t presentes = r.campos.size();
        for (const auto& [columna, valor] : columnas) {
            if (columna < r.campos.size()) {
                const Campo& campo = r.campos[columna];
                salida.append(texto, copiado, campo.inicio - copiado);
                salida += campoEscrito(valor, hoja.separador, campo.entrecomillado);
                copiado = campo.fin;
            } else {
                // A row cut short gets the fields it lacks.
                salida.append(texto, copiado, r.fin - copiado);
                copiado = r.fin;
                salida.append(columna + 1 - presentes, hoja.separador);
                salida += campoEscrito(valor, hoja.separador, false);
                presentes = columna + 1;
            }
        }
    }
    salida.append(texto, copiado);
    return hoja.texto.marca + enCodificacion(hoja.texto.codificacion, salida);
}

} // namespace campus
