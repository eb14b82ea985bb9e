/*
 * Assembles a worked solution in whatever format the Escritor table describes. escrita fills a
 * Partes with title, pieces and sentences, in that order, and hands it to the table's documento,
 * which arranges them into the final text. The remaining functions are shared helpers for the
 * formats: an arrow in plain form, a size estimate and a plain document.
 */
#include "solution/recorrido.h"

#include "solution/avisos.h"
#include "notation/notacion.h"

#include <utility>

namespace solucion {

std::string escrita(Cadena cadena, const Opciones& opciones, const Escritor& escritor, const Encabezado* encabezado)
{
    Partes partes;
    partes.encabezado = encabezado;
    partes.titulo = titulo(cadena, escritor.nombre(cadena.archivo)) + (opciones.meta ? enElTitulo(*opciones.meta) : "");
    // With no matrix, partes.cadena stays null and there are no pieces; documento must cope with
    // both.
    if (!cadena.empezada) {
        partes.avisos.push_back(SIN_MATRIZ);
        return escritor.documento(partes, opciones);
    }
    // Grouping has to come before the pieces are written, so that pieces and arrows stay paired
    // one to one.
    if (opciones.agrupa)
        cadena = agrupada(std::move(cadena));
    // Points at this function's own copy, so documento must not keep the pointer after it returns.
    partes.cadena = &cadena;
    partes.piezas.push_back(escritor.matriz(cadena.inicial, opciones.barra));
    for (const Eslabon& e : cadena.eslabones)
        partes.piezas.push_back(escritor.flecha(e, opciones.notacion) + escritor.matriz(e.matriz, opciones.barra));
    if (cadena.noInvertible)
        partes.avisos.push_back(NO_INVERTIBLE);
    // An empty text means there is no cut to report.
    const std::string corte = avisoDelCorte(cadena, escritor.operacion(cadena.enCurso, opciones.notacion));
    if (!corte.empty())
        partes.avisos.push_back(corte);
    if (opciones.meta)
        partes.avisos.push_back(avisoDeLaMeta(cadena, *opciones.meta));
    // The last matrix of the chain is the one interpreted; with no arrows yet, that is the initial
    // one.
    if (opciones.sistema)
        partes.avisos.push_back(fraseDelSistema(sistemaDe(cadena.eslabones.empty() ? cadena.inicial : cadena.eslabones.back().matriz),
                                                *escritor.sistema));
    return escritor.documento(partes, opciones);
}

std::string flechaPlana(const Eslabon& eslabon, const Notacion& notacion,
                        std::string (*paso)(const Paso&, const Notacion&), const std::string& entre)
{
    if (eslabon.pasos.empty())
        return "\n" + nombreDelEfecto({0}, eslabon.efecto) + "\n\n";
    std::string t;
    for (const Paso& p : eslabon.pasos)
        t += (t.empty() ? "" : entre) + paso(p, notacion);
    return "\n" + t + "\n\n";
}

std::size_t largoDe(const Partes& partes)
{
    // Separators and markup are not counted, so callers add their own allowance.
    std::size_t largo = 0;
    for (const std::string& pieza : partes.piezas)
        largo += pieza.size();
    for (const std::string& aviso : partes.avisos)
        largo += aviso.size();
    return largo;
}

std::string documentoPlano(const std::string& marca, const Partes& partes)
{
    std::string t = marca + partes.titulo + "\n";
    // Each sentence brings two line breaks and the chain one blank line, hence the extra 2 *
    // avisos + 1.
    t.reserve(largoDe(partes) + t.size() + 2 * partes.avisos.size() + 1);
    if (partes.cadena != nullptr) {
        t += "\n";
        for (const std::string& pieza : partes.piezas)
            t += pieza;
    }
    for (const std::string& aviso : partes.avisos)
        t += "\n" + aviso + "\n";
    return t;
}

} // namespace solucion
