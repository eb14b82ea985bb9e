#include "services/csv.h"

void EscritorCsv::campo(std::string_view valor)
{
    if (!primero)
        texto += separador;
    primero = false;
    if (!entrecomillaTodo && valor.find_first_of(std::string{separador, '"', '\r', '\n'}) == std::string_view::npos) {
        texto += valor;
        return;
    }
    texto += '"';
    for (char c : valor)
        texto += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
    texto += '"';
}

void EscritorCsv::textoLibre(std::string_view valor)
{
    const bool formula = !valor.empty() && std::string_view("=+-@\t\r").find(valor[0]) != std::string_view::npos;
    if (protegeFormulas && formula)
        campo("'" + std::string(valor));
    else
        campo(valor);
}

void EscritorCsv::finDeRegistro()
{
    texto += "\r\n";
    primero = true;
}
