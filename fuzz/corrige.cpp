// Arbitrary bytes graded as an answers file against a fixed exercise, as
// opfilas-corrige grades one: the verdict the command gets by following
// the session as it runs is the one a session kept whole gets, in every
// part; a file graded is counted; a correct one met its goal.
#include "grader/repeticion.h"
#include "runner/respuestas.h"

#include <string>

namespace {

void falla() { __builtin_trap(); }

const corrector::Ejercicio& ejercicio()
{
    // 2 1 1 / 1 3 2 / 1 0 0, invertible: every goal can be met.
    static const corrector::Ejercicio e = [] {
        std::optional<corrector::Ejercicio> leido = corrector::ejercicioDe("matriz.txt", "3 3\n2 1 1\n1 3 2\n1 0 0\n");
        if (!leido)
            falla();
        return *leido;
    }();
    return e;
}

bool iguales(const corrector::Veredicto& a, const corrector::Veredicto& b)
{
    return a.juicio == b.juicio && a.repetida == b.repetida && a.pasos == b.pasos && a.deshaceres == b.deshaceres &&
           a.rechazos == b.rechazos && a.metaEn == b.metaEn && a.logradas == b.logradas && a.columnas == b.columnas &&
           a.notas == b.notas && a.operaciones == b.operaciones;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    using namespace corrector;
    if (tam == 0)
        return 0;
    // The first byte chooses the options, the rest is the file.
    Opciones opciones;
    opciones.meta = static_cast<Meta>(datos[0] % 4);
    opciones.permiteAtajos = (datos[0] & 4) != 0;
    opciones.estricto = (datos[0] & 8) != 0;
    if ((datos[0] & 16) != 0)
        opciones.maxPasos = 5;
    const std::string bytes(reinterpret_cast<const char*>(datos) + 1, tam - 1);

    const Veredicto seguido = corrige(bytes, ejercicio(), opciones);
    const Respuestas respuestas = textoDeRespuestas(bytes);
    if (!respuestas.error.empty()) {
        if (seguido.juicio != Juicio::error || seguido.notas != std::vector<std::string>{respuestas.error})
            falla();
        return 0;
    }
    Veredicto entero = califica(repite(respuestas.texto, ejercicio()), ejercicio(), opciones);
    if (!respuestas.nota.empty())
        entero.notas.push_back(respuestas.nota);
    if (!iguales(seguido, entero) || !seguido.repetida || seguido.juicio == Juicio::error)
        falla();
    if (seguido.operaciones.size() < static_cast<std::size_t>(seguido.pasos))
        falla();
    if (seguido.juicio == Juicio::correcto && (!seguido.metaEn || seguido.logradas != seguido.columnas))
        falla();
    return 0;
}
