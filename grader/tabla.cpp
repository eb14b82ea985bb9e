/*
 * Lays the results out as plain text. Each result becomes a row of finished cells, and conColumnas
 * inserts the optional columns at the same place in the header, the alignment row and the data
 * rows. Widths are measured over the header and all the rows before the first line is written, so
 * the rows are built and held first. The summary and, with detalle, the steps follow.
 */
#include "grader/tabla.h"

#include "services/utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace corrector {

namespace {

using Fila = std::vector<std::string>;

// A_LA_DERECHA and the cells built in filaDe are matched to these titles by position: a column
// added here must be added there too, and one placed before the third would shift TRAS_EL_ALUMNO.
const Fila CABECERA = {"archivo", "alumno", "veredicto", "pasos", "meta en", "progreso", "deshaceres", "rechazos", "notas"};

// The numbers, right-aligned; the texts, left-aligned.
const std::vector<std::string> A_LA_DERECHA = {"", "", "", "d", "d", "d", "d", "d", ""};

// Where a platform's participant number goes, and a class's column: after
// the student's.
constexpr std::ptrdiff_t TRAS_EL_ALUMNO = 2;

const char NINGUNO[] = "—";

// The dash appears when v.repetida is false or there is no value; a count of 0 with repetida set
// is printed as 0.
std::string numero(const Veredicto& v, std::optional<int> valor)
{
    return v.repetida && valor ? std::to_string(*valor) : NINGUNO;
}

// The columns after the student's that some tables have: the participant's
// number, the exercise, in this order.
template <typename T>
std::vector<T> conColumnas(std::vector<T> fila, bool porParticipante, T participante, bool porEjercicio, T ejercicio)
{
    // The exercise goes in first because the participant is then inserted at the same position and
    // pushes it right: with both, the row reads archivo, alumno, participante, ejercicio,
    // veredicto.
    if (porEjercicio)
        fila.insert(fila.begin() + TRAS_EL_ALUMNO, std::move(ejercicio));
    if (porParticipante)
        fila.insert(fila.begin() + TRAS_EL_ALUMNO, std::move(participante));
    return fila;
}

std::string oNinguno(const std::string& texto) { return texto.empty() ? std::string(NINGUNO) : legible(texto); }

Fila filaDe(const Corregido& r, bool porParticipante, bool porEjercicio)
{
    const Veredicto& v = r.veredicto;
    const std::string progreso = v.repetida && v.logradas ? std::to_string(*v.logradas) + " de " + std::to_string(v.columnas) : NINGUNO;
    Fila fila = {legible(r.archivo), legible(r.alumno), nombreDeJuicio(v.juicio), numero(v, v.pasos), numero(v, v.metaEn),
                 progreso, numero(v, v.deshaceres), numero(v, v.rechazos), legible(notasEnLinea(v))};
    return conColumnas(std::move(fila), porParticipante, oNinguno(r.participante), porEjercicio, oNinguno(r.ejercicio));
}

void anadeCelda(std::string& linea, const std::string& celda, std::size_t ancho, bool derecha)
{
    // Blanks are counted from the width on screen, not the bytes: a cell 2 wide in a column of 5
    // gets 3. The min keeps the unsigned subtraction from wrapping when the cell is wider than
    // ancho, as in the last column, whose ancho is 0.
    const std::string relleno(ancho - std::min(ancho, anchoEnPantalla(celda)), ' ');
    linea += derecha ? relleno + celda : celda + relleno;
}

std::string lineaDe(const Fila& fila, const std::vector<std::size_t>& anchos, const Fila& aLaDerecha)
{
    std::string linea;
    for (std::size_t c = 0; c < fila.size(); ++c) {
        if (c > 0)
            linea += "  ";
        // The last column is not padded, so no line ends in blanks.
        anadeCelda(linea, fila[c], c + 1 < fila.size() ? anchos[c] : 0, !aLaDerecha[c].empty());
    }
    // An empty last cell would still leave the separator and the padding of the cells before it at
    // the end of the line.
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
    // The digits of the last number set the width: with 12 steps it is 2, so 9 gets one blank
    // before it and lines up with 10.
    const std::size_t ancho = std::to_string(operaciones.size()).size();
    for (std::size_t k = 0; k < operaciones.size(); ++k) {
        const std::string numero = std::to_string(k + 1);
        texto += "   " + std::string(ancho - numero.size(), ' ') + numero + ". " + operaciones[k] + "\n";
    }
    return texto;
}

} // namespace

std::string tablaEnTexto(const std::vector<Corregido>& resultados, bool detalle, bool porEjercicio)
{
    const bool porParticipante = conParticipantes(resultados);
    const Fila cabecera =
        conColumnas(CABECERA, porParticipante, std::string("participante"), porEjercicio, std::string("ejercicio"));
    // Strings, as the rows, so that one instance of conColumnas serves both:
    // the page's program is built from this code too, within its size.
    const Fila aLaDerecha = conColumnas(A_LA_DERECHA, porParticipante, std::string("d"), porEjercicio, std::string());
    std::vector<Fila> filas;
    filas.reserve(resultados.size());
    std::vector<std::size_t> anchos(cabecera.size());
    for (std::size_t c = 0; c < cabecera.size(); ++c)
        anchos[c] = anchoEnPantalla(cabecera[c]);
    for (const Corregido& r : resultados) {
        // The flags must be those given for the header, since the loop below indexes the row by
        // the header's columns.
        filas.push_back(filaDe(r, porParticipante, porEjercicio));
        for (std::size_t c = 0; c < cabecera.size(); ++c)
            anchos[c] = std::max(anchos[c], anchoEnPantalla(filas.back()[c]));
    }

    std::string texto = lineaDe(cabecera, anchos, aLaDerecha);
    for (const Fila& fila : filas)
        texto += lineaDe(fila, anchos, aLaDerecha);
    texto += "\n" + resumenDe(recuentoDe(resultados)) + "\n";
    if (detalle)
        for (const Corregido& r : resultados)
            texto += pasosDe(r);
    return texto;
}

} // namespace corrector
