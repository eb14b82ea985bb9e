#include "grader/ejercicio.h"

namespace corrector {

std::string metaInalcanzable(const Ejercicio& ejercicio, Meta meta)
{
    const bool necesitaReducida = meta == Meta::reducida || meta == Meta::identidad;
    if (necesitaReducida && !ejercicio.reducida)
        return "la forma escalonada reducida de la matriz del ejercicio se desborda";
    if (meta != Meta::identidad)
        return "";
    if (ejercicio.inicial.m != ejercicio.inicial.n)
        return "la matriz del ejercicio no es cuadrada: no puede llegar a la identidad";
    // Row operations keep the rank, and the reduced form shows it.
    if (!faltaParaMeta(Meta::identidad, *ejercicio.reducida, nullptr).empty())
        return "la matriz del ejercicio es singular: no puede llegar a la identidad";
    return "";
}

} // namespace corrector
