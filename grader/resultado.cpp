/*
 * Sorts graded results, counts them by verdict and writes the count and each verdict's notes as
 * single lines of text.
 */
#include "grader/resultado.h"

#include <algorithm>
#include <tuple>

void ordena(std::vector<Resultado>& resultados)
{
    // Sorts by student and then by file, comparing bytes, so in UTF-8 an initial "Á" comes after
    // "Z". Results equal in both keep the order they came in.
    std::stable_sort(resultados.begin(), resultados.end(), [](const Resultado& a, const Resultado& b) {
        return std::tie(a.alumno, a.archivo) < std::tie(b.alumno, b.archivo);
    });
}

Recuento recuentoDe(const std::vector<Resultado>& resultados)
{
    Recuento r;
    for (const Resultado& x : resultados) {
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
    // The total is the sum of the three counts, and only a total of 1 takes the singular: 0 gives
    // "0 archivos".
    const int total = r.correctos + r.incorrectos + r.errores;
    return "Total: " + std::to_string(total) + (total == 1 ? " archivo" : " archivos") + "; " +
           nombreDeJuicio(Juicio::correcto) + ": " + std::to_string(r.correctos) + ", " +
           nombreDeJuicio(Juicio::incorrecto) + ": " + std::to_string(r.incorrectos) + ", " +
           nombreDeJuicio(Juicio::error) + ": " + std::to_string(r.errores);
}

std::string notasEnLinea(const Veredicto& veredicto)
{
    // No notes give an empty string, which encabezadoDe relies on to leave out its colon.
    std::string linea;
    for (const std::string& nota : veredicto.notas)
        linea += (linea.empty() ? "" : "; ") + nota;
    return linea;
}
