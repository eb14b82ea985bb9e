#include "grader/corregido.h"

#include <algorithm>
#include <tuple>

namespace corrector {

void ordena(std::vector<Corregido>& resultados)
{
    std::stable_sort(resultados.begin(), resultados.end(), [](const Corregido& a, const Corregido& b) {
        return std::tie(a.alumno, a.archivo) < std::tie(b.alumno, b.archivo);
    });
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
