#include "grader/tabla.h"

#include "runner/utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corrector {

namespace {

constexpr std::size_t COLUMNAS = 9;
using Fila = std::array<std::string, COLUMNAS>;

const Fila CABECERA = {"archivo", "alumno", "veredicto", "pasos", "meta en", "progreso", "deshaceres", "rechazos", "notas"};

// The numbers, right-aligned; the texts, left-aligned.
constexpr std::array<bool, COLUMNAS> A_LA_DERECHA = {false, false, false, true, true, true, true, true, false};

const char NINGUNO[] = "—";

std::string numero(const Veredicto& v, std::optional<int> valor)
{
    return v.repetida && valor ? std::to_string(*valor) : NINGUNO;
}

Fila filaDe(const Corregido& r)
{
    const Veredicto& v = r.veredicto;
    const std::string progreso = v.repetida && v.logradas ? std::to_string(*v.logradas) + " de " + std::to_string(v.columnas) : NINGUNO;
    return {legible(r.archivo), legible(r.alumno), nombreDeJuicio(v.juicio), numero(v, v.pasos), numero(v, v.metaEn),
            progreso, numero(v, v.deshaceres), numero(v, v.rechazos), legible(notasEnLinea(v))};
}

void anadeCelda(std::string& linea, const std::string& celda, std::size_t ancho, bool derecha)
{
    const std::string relleno(ancho - std::min(ancho, puntosDeCodigo(celda)), ' ');
    linea += derecha ? relleno + celda : celda + relleno;
}

std::string lineaDe(const Fila& fila, const std::array<std::size_t, COLUMNAS>& anchos)
{
    std::string linea;
    for (std::size_t c = 0; c < COLUMNAS; ++c) {
        if (c > 0)
            linea += "  ";
        // The last column is not padded, so no line ends in blanks.
        anadeCelda(linea, fila[c], c + 1 < COLUMNAS ? anchos[c] : 0, A_LA_DERECHA[c]);
    }
    while (!linea.empty() && linea.back() == ' ')
        linea.pop_back();
    return linea + "\n";
}

std::string pasosDe(const Corregido& r)
{
    std::string texto = "\n" + legible(r.archivo) + ":\n";
    const std::vector<std::string>& operaciones = r.veredicto.operaciones;
    if (operaciones.empty())
        return texto + "   (ningún paso)\n";
    const std::size_t ancho = std::to_string(operaciones.size()).size();
    for (std::size_t k = 0; k < operaciones.size(); ++k) {
        const std::string numero = std::to_string(k + 1);
        texto += "   " + std::string(ancho - numero.size(), ' ') + numero + ". " + operaciones[k] + "\n";
    }
    return texto;
}

} // namespace

std::string tablaEnTexto(const std::vector<Corregido>& resultados, bool detalle)
{
    std::vector<Fila> filas;
    filas.reserve(resultados.size());
    std::array<std::size_t, COLUMNAS> anchos{};
    for (std::size_t c = 0; c < COLUMNAS; ++c)
        anchos[c] = puntosDeCodigo(CABECERA[c]);
    for (const Corregido& r : resultados) {
        filas.push_back(filaDe(r));
        for (std::size_t c = 0; c < COLUMNAS; ++c)
            anchos[c] = std::max(anchos[c], puntosDeCodigo(filas.back()[c]));
    }

    std::string texto = lineaDe(CABECERA, anchos);
    for (const Fila& fila : filas)
        texto += lineaDe(fila, anchos);
    texto += "\n" + resumenDe(recuentoDe(resultados)) + "\n";
    if (detalle)
        for (const Corregido& r : resultados)
            texto += pasosDe(r);
    return texto;
}

} // namespace corrector
