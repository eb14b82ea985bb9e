/*
 * Puts the graded rows in order and sums them up. ordena works out one order from the sort keys
 * and applies it to the rows and to their answers, so that the two lists stay paired by position;
 * recuentoDe counts the verdicts that resumenDe puts into words.
 */
#include "grader/corregido.h"

#include "campus/orden.h"

#include <algorithm>
#include <tuple>

namespace corrector {

namespace {

// Where each row of the sorted table comes from.
std::vector<std::size_t> ordenDe(const std::vector<Corregido>& resultados)
{
    // Each key made once: a class is thousands of files.
    struct Clave {
        std::string alumno, archivo;
        // The row's place before sorting. It breaks ties, since std::sort need not keep equal
        // elements in order: two rows with equal keys stay as they came.
        std::size_t indice;
    };
    std::vector<Clave> claves;
    claves.reserve(resultados.size());
    for (std::size_t k = 0; k < resultados.size(); ++k)
        claves.push_back({campus::claveDeOrden(resultados[k].alumno), campus::claveDeOrden(resultados[k].archivo), k});
    std::sort(claves.begin(), claves.end(), [](const Clave& a, const Clave& b) {
        return std::tie(a.alumno, a.archivo, a.indice) < std::tie(b.alumno, b.archivo, b.indice);
    });
    std::vector<std::size_t> orden;
    orden.reserve(claves.size());
    for (const Clave& c : claves)
        orden.push_back(c.indice);
    return orden;
}

// orden gives the old place of each new row: {2, 0, 1} puts the third row first. Each index must
// appear once, because the row is moved out of filas.
template <typename T> void reordena(std::vector<T>& filas, const std::vector<std::size_t>& orden)
{
    std::vector<T> ordenadas;
    ordenadas.reserve(orden.size());
    for (std::size_t k : orden)
        ordenadas.push_back(std::move(filas[k]));
    filas = std::move(ordenadas);
}

} // namespace

void ordena(std::vector<Corregido>& resultados, std::vector<std::string>& respuestas)
{
    // Worked out before anything moves, as its keys are read from resultados. respuestas must be
    // empty or as long as resultados, for the same indices are used on both.
    const std::vector<std::size_t> orden = ordenDe(resultados);
    reordena(resultados, orden);
    if (!respuestas.empty())
        reordena(respuestas, orden);
}

bool conParticipantes(const std::vector<Corregido>& resultados)
{
    return std::any_of(resultados.begin(), resultados.end(), [](const Corregido& r) { return !r.participante.empty(); });
}

Recuento recuentoDe(const std::vector<Corregido>& resultados)
{
    Recuento r;
    for (const Corregido& x : resultados) {
        switch (x.veredicto.juicio) {
        case Juicio::correcto:
            ++r.correctos;
            break;
        case Juicio::incorrecto:
            ++r.incorrectos;
            break;
        case Juicio::error:
            ++r.errores;
            break;
        }
    }
    return r;
}

std::string resumenDe(const Recuento& r)
{
    // Singular for exactly one; an empty table says "0 archivos".
    const int total = r.correctos + r.incorrectos + r.errores;
    return "Total: " + std::to_string(total) + (total == 1 ? " archivo" : " archivos") + "; " +
           nombreDeJuicio(Juicio::correcto) + ": " + std::to_string(r.correctos) + ", " +
           nombreDeJuicio(Juicio::incorrecto) + ": " + std::to_string(r.incorrectos) + ", " +
           nombreDeJuicio(Juicio::error) + ": " + std::to_string(r.errores);
}

std::string notasEnLinea(const Veredicto& veredicto)
{
    std::string linea;
    for (const std::string& nota : veredicto.notas)
        linea += (linea.empty() ? "" : "; ") + nota;
    return linea;
}

} // namespace corrector
