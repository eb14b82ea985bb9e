/*
 * Builds the option list in two passes: the first finds the widest left part, the second pads each
 * option to it so that the help texts share a column.
 */
#include "comandos/uso.h"

#include <algorithm>

namespace comandos {

namespace {

std::string izquierda(const Opcion& o) { return o.valor.empty() ? o.nombre : o.nombre + " " + o.valor; }

} // namespace

std::string opcionesEnUso(const std::vector<Opcion>& tabla)
{
    const std::vector<Opcion> todas = conLasDeSiempre(tabla);
    std::size_t ancho = 0;
    for (const Opcion& o : todas)
        ancho = std::max(ancho, izquierda(o).size());
    // A widest part of 15, as "--graba ARCHIVO" has, gives 19 spaces: two before it and two after.
    const std::string sangria(2 + ancho + 2, ' ');
    std::string texto;
    for (const Opcion& o : todas) {
        const std::string primera = izquierda(o);
        texto += "  " + primera + std::string(ancho + 2 - primera.size(), ' ');
        for (const char c : o.ayuda)
            texto += c == '\n' ? "\n" + sangria : std::string(1, c);
        texto += '\n';
    }
    return texto;
}

} // namespace comandos
