/*
 * Builds CSV text in memory, field by field. Both kinds of field end in campo, which uses primero
 * to place separators; finDeRegistro must close each record to reset it.
 */
#include "services/csv.h"

void EscritorCsv::campo(std::string_view valor)
{
    if (!primero)
        texto += separador;
    primero = false;
    // Not NUL-terminated, hence the explicit length 4 below.
    const char especiales[] = {separador, '"', '\r', '\n'};
    if (!entrecomillaTodo && valor.find_first_of(std::string_view(especiales, 4)) == std::string_view::npos) {
        texto += valor;
        return;
    }
    texto += '"';
    // A quote doubled; the runs between quotes copied whole.
    for (std::size_t comilla; (comilla = valor.find('"')) != std::string_view::npos; valor.remove_prefix(comilla + 1)) {
        // Copies up to and including the quote, then adds another: a"b becomes "a""b".
        texto.append(valor.substr(0, comilla + 1));
        texto += '"';
    }
    texto += valor;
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
