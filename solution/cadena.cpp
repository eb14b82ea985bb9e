#include "solution/cadena.h"

#include "dialogue/operaciones.h"

#include <cstddef>

namespace solucion {

namespace {

// The path that stands. An undo takes back the last row operation only when
// one came since the last undo: the program keeps a single level.
void sigueLaSesion(const Historia& hist, Cadena& cadena)
{
    bool hayQueDeshacer = false;
    for (const Etapa& etapa : hist.etapas) {
        if (!etapa.hecha)
            continue;
        switch (etapa.efecto) {
        case Efecto::hecho:
            if (etapa.paso.codigo != CODIGO_DESHACER) {
                cadena.eslabones.push_back({{etapa.paso}, Efecto::hecho, etapa.despues});
                hayQueDeshacer = true;
            } else if (hayQueDeshacer) {
                cadena.eslabones.pop_back();
                hayQueDeshacer = false;
            }
            break;
        case Efecto::reducida:
        case Efecto::inversa:
            cadena.eslabones.push_back({{}, etapa.efecto, etapa.despues});
            break;
        case Efecto::noInvertible:
            cadena.noInvertible = true;
            break;
        case Efecto::noCuadrada:
        case Efecto::unaSolaFila:
            break; // nothing was done
        }
    }
}

// The column that F_i -> F_i + cF_j clears, or -1: the pivot of row j (its
// first entry other than zero) made zero in row i.
int columnaQueAnula(const Eslabon& eslabon, const Matriz& antes)
{
    if (eslabon.pasos.size() != 1 || eslabon.pasos[0].codigo != CODIGO_SUMA)
        return -1;
    const int i = eslabon.pasos[0].i - 1, j = eslabon.pasos[0].j - 1;
    for (int k = 0; k < antes.n; ++k)
        if (antes.en(j, k).num != 0)
            return antes.en(i, k).num != 0 && eslabon.matriz.en(i, k).num == 0 ? k : -1;
    return -1;
}

// Consecutive additions from the same row that clear the same column share
// one arrow.
std::vector<Eslabon> agrupadas(const std::vector<Eslabon>& eslabones, const Matriz& inicial)
{
    std::vector<Eslabon> grupos;
    int columnaDelGrupo = -1;
    for (std::size_t k = 0; k < eslabones.size(); ++k) {
        const Eslabon& eslabon = eslabones[k];
        const int columna = columnaQueAnula(eslabon, k == 0 ? inicial : eslabones[k - 1].matriz);
        if (columna >= 0 && columna == columnaDelGrupo && grupos.back().pasos.back().j == eslabon.pasos[0].j) {
            grupos.back().pasos.push_back(eslabon.pasos[0]);
            grupos.back().matriz = eslabon.matriz;
        } else {
            grupos.push_back(eslabon);
            columnaDelGrupo = columna;
        }
    }
    return grupos;
}

void buscaElCorte(const Historia& hist, Cadena& cadena)
{
    if (hist.terminada && (hist.fin == Fin::codigo0 || hist.fin == Fin::codigo100 || hist.fin == Fin::codigo200))
        return;
    if (hist.terminada && (hist.fin == Fin::desbordamiento || hist.fin == Fin::sinMemoria))
        cadena.corte = hist.fin == Fin::desbordamiento ? Corte::desbordamiento : Corte::sinMemoria;
    else
        cadena.corte = Corte::sinCodigo0;
    if (!hist.etapas.empty() && !hist.etapas.back().hecha) {
        cadena.pasoCortado = static_cast<int>(hist.etapas.size());
        cadena.paso = hist.etapas.back().paso;
    }
}

} // namespace

Cadena cadenaDe(const Historia& hist, bool agrupa)
{
    Cadena cadena;
    cadena.inicial = hist.inicial;
    sigueLaSesion(hist, cadena);
    if (agrupa)
        cadena.eslabones = agrupadas(cadena.eslabones, cadena.inicial);
    buscaElCorte(hist, cadena);
    return cadena;
}

} // namespace solucion
