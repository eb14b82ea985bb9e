#include "campus/registros.h"

#include "services/csv.h"

namespace campus {

namespace {

bool finDeLinea(char c) { return c == '\r' || c == '\n'; }

// The field that starts at k; k is left on what ends it.
Campo leeCampo(std::string_view texto, std::size_t& k, char separador)
{
    Campo c{k, k, "", k < texto.size() && texto[k] == '"'};
    if (c.entrecomillado) {
        for (++k; k < texto.size(); ++k) {
            if (texto[k] != '"') {
                c.valor += texto[k];
            } else if (k + 1 < texto.size() && texto[k + 1] == '"') {
                c.valor += '"';
                ++k;
            } else {
                ++k;
                break;
            }
        }
    }
    // Unquoted text, or what strays after the closing quote, is kept as it is.
    for (; k < texto.size() && texto[k] != separador && !finDeLinea(texto[k]); ++k)
        c.valor += texto[k];
    c.fin = k;
    return c;
}

// The record that starts at k; k is left after its line end.
Registro leeRegistro(std::string_view texto, std::size_t& k, char separador)
{
    Registro r;
    for (;;) {
        r.campos.push_back(leeCampo(texto, k, separador));
        if (k < texto.size() && texto[k] == separador) {
            ++k;
            continue;
        }
        break;
    }
    r.fin = k;
    if (k < texto.size() && texto[k] == '\r')
        ++k;
    if (k < texto.size() && texto[k] == '\n')
        ++k;
    return r;
}

} // namespace

std::vector<Registro> registrosDe(std::string_view texto, char separador)
{
    std::vector<Registro> registros;
    for (std::size_t k = 0; k < texto.size();)
        registros.push_back(leeRegistro(texto, k, separador));
    return registros;
}

Registro primerRegistro(std::string_view texto, char separador)
{
    std::size_t k = 0;
    return leeRegistro(texto, k, separador);
}

std::string_view recortado(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

std::string campoEscrito(std::string_view valor, char separador, bool entrecomillado)
{
    EscritorCsv e{separador};
    e.entrecomillaTodo = entrecomillado;
    e.campo(valor);
    return e.texto;
}

} // namespace campus
