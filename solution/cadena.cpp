#include "solution/cadena.h"

#include "dialogue/operaciones.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace solucion {

namespace {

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

} // namespace

void Encadenado::empieza(Origen origen, const std::string& archivo, Matriz inicial)
{
    cadena_.empezada = true;
    cadena_.origen = origen;
    cadena_.archivo = archivo;
    cadena_.inicial = std::move(inicial);
    const std::size_t porMatriz = cadena_.inicial.entradas.size();
    if (porMatriz > 0)
        maximo_ = std::min(maximo_, entradas_ / porMatriz);
}

void Encadenado::inicio(Origen origen, const char* archivo, Matr A, int m, int n) { empieza(origen, archivo, copiaDe(A, m, n)); }

void Encadenado::pide(const Paso& paso)
{
    ++pedidos_;
    ultimaHecha_ = false;
    cadena_.enCurso = paso;
}

void Encadenado::termina(Efecto efecto, Matr A, int m, int n)
{
    if (pedidos_ == 0)
        return; // as a Historia keeps it: an end belongs to a step asked
    // Only the chain's own steps need their matrix.
    const bool guarda = efecto == Efecto::reducida || efecto == Efecto::inversa ||
                        (efecto == Efecto::hecho && cadena_.enCurso.codigo != CODIGO_DESHACER);
    hecha(efecto, guarda ? copiaDe(A, m, n) : Matriz{});
}

// The path that stands. An undo takes back the last row operation only when
// one came since the last undo: the program keeps a single level. So a
// chain longer than maximo + 1 never comes back to maximo, and need not be
// kept.
void Encadenado::hecha(Efecto efecto, Matriz despues)
{
    ultimaHecha_ = true;
    const bool guarda = largo_ <= maximo_;
    switch (efecto) {
    case Efecto::hecho:
        if (cadena_.enCurso.codigo != CODIGO_DESHACER) {
            if (guarda)
                cadena_.eslabones.push_back({{cadena_.enCurso}, Efecto::hecho, std::move(despues)});
            ++largo_;
            hayQueDeshacer_ = true;
        } else if (hayQueDeshacer_) {
            if (!cadena_.eslabones.empty() && cadena_.eslabones.size() == largo_)
                cadena_.eslabones.pop_back();
            --largo_;
            hayQueDeshacer_ = false;
        }
        break;
    case Efecto::reducida:
    case Efecto::inversa:
        if (guarda)
            cadena_.eslabones.push_back({{}, efecto, std::move(despues)});
        ++largo_;
        break;
    case Efecto::noInvertible:
        cadena_.noInvertible = true;
        break;
    case Efecto::noCuadrada:
    case Efecto::unaSolaFila:
        break; // nothing was done
    }
    if (largo_ > maximo_ + 1)
        std::vector<Eslabon>().swap(cadena_.eslabones);
}

void Encadenado::fin(Fin como, int)
{
    terminada_ = true;
    fin_ = como;
}

Cadena Encadenado::cadena() &&
{
    Cadena cadena = std::move(cadena_);
    if (terminada_ && (fin_ == Fin::codigo0 || fin_ == Fin::codigo100 || fin_ == Fin::codigo200)) {
        cadena.enCurso = {0};
        return cadena;
    }
    if (terminada_ && (fin_ == Fin::desbordamiento || fin_ == Fin::sinMemoria))
        cadena.corte = fin_ == Fin::desbordamiento ? Corte::desbordamiento : Corte::sinMemoria;
    else
        cadena.corte = Corte::sinCodigo0;
    if (ultimaHecha_)
        cadena.enCurso = {0};
    else
        cadena.pasoCortado = pedidos_;
    return cadena;
}

Cadena cadenaDe(const Historia& hist, bool agrupa)
{
    Encadenado encadenado(SIZE_MAX - 1);
    if (hist.empezada)
        encadenado.empieza(hist.origen, hist.archivo, hist.inicial);
    for (const Etapa& etapa : hist.etapas) {
        encadenado.pide(etapa.paso);
        if (etapa.hecha)
            encadenado.hecha(etapa.efecto, etapa.despues);
    }
    if (hist.terminada)
        encadenado.fin(hist.fin, hist.estado);
    Cadena cadena = std::move(encadenado).cadena();
    return agrupa ? agrupada(std::move(cadena)) : cadena;
}

Cadena agrupada(Cadena cadena)
{
    cadena.eslabones = agrupadas(cadena.eslabones, cadena.inicial);
    return cadena;
}

} // namespace solucion
