/*
 * Builds the whole results table as one CSV text, a header and then a record for each result. The
 * optional columns depend on the same conditions in the header as in the rows, so a change to one
 * needs the same change in the other, or values fall under the wrong names. Fixed words and
 * numbers are written with campo, and text that comes from the files with textoLibre.
 */
#include "grader/csv.h"

#include "services/csv.h"

#include <optional>
#include <string_view>

namespace corrector {

namespace {

// A missing value still writes an empty field, which keeps the later columns in place.
void numero(EscritorCsv& e, std::optional<int> valor) { e.campo(valor ? std::to_string(*valor) : ""); }

std::string enLineas(const std::vector<std::string>& lineas)
{
    std::string texto;
    for (const std::string& l : lineas)
        texto += (texto.empty() ? "" : "\n") + l;
    return texto;
}

} // namespace

std::string tablaEnCsv(const std::vector<Corregido>& resultados, Dialecto dialecto, bool detalle, bool porEjercicio)
{
    const bool excel = dialecto == Dialecto::excel;
    // Names come from students and a teacher opens either dialect in a
    // spreadsheet: no cell of theirs may run as a formula.
    EscritorCsv e{excel ? ';' : ',', true, excel ? "\xEF\xBB\xBF" : ""};
    const bool porParticipante = conParticipantes(resultados);
    for (const char* nombre : {"archivo", "veredicto", "alumno"})
        e.campo(nombre);
    if (porParticipante)
        e.campo("participante");
    if (porEjercicio)
        e.campo("ejercicio");
    for (const char* nombre : {"pasos", "meta_en", "progreso", "columnas", "deshaceres", "rechazos", "notas"})
        e.campo(nombre);
    if (detalle)
        e.campo("operaciones");
    e.finDeRegistro();

    for (const Corregido& r : resultados) {
        const Veredicto& v = r.veredicto;
        // A file that was never replayed holds zeros by default; left blank, they are not taken
        // for real counts.
        const auto siRepetida = [&](std::optional<int> valor) { return v.repetida ? valor : std::nullopt; };
        e.textoLibre(r.archivo);
        e.campo(nombreDeJuicio(v.juicio));
        e.textoLibre(r.alumno);
        if (porParticipante)
            e.textoLibre(r.participante);
        if (porEjercicio)
            e.textoLibre(r.ejercicio);
        numero(e, siRepetida(v.pasos));
        numero(e, siRepetida(v.metaEn));
        numero(e, siRepetida(v.logradas));
        // columnas is a plain number, 0 unless judged, so it is shown only beside a progress: 3 of
        // 4 columns fill both cells, and a session on another matrix leaves both empty.
        numero(e, siRepetida(v.logradas ? std::optional<int>(v.columnas) : std::nullopt));
        numero(e, siRepetida(v.deshaceres));
        numero(e, siRepetida(v.rechazos));
        e.textoLibre(notasEnLinea(v));
        if (detalle)
            e.textoLibre(enLineas(v.operaciones));
        e.finDeRegistro();
    }
    return e.texto;
}

} // namespace corrector
