/*
 * Fills a platform's grading sheet from graded files: it groups them by participant number, puts
 * each participant's best file first and turns that one into a grade and a comment. rellenaHoja
 * drives this; parteDe supplies the share both for the grade and for the comparison in mejor, so
 * files are ranked by the same figure that is written. Results are handled as pointers into the
 * caller's vector, which must stay unchanged while they are in use.
 */
#include "grader/hoja.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace corrector {

namespace {

int rango(Juicio j) { return j == Juicio::correcto ? 2 : j == Juicio::incorrecto ? 1 : 0; }

bool atajoRehusado(const Veredicto& v)
{
    // The wording of the notes matters here: one that starts with "atajo: " and does not end in ",
    // permitido" takes the partial share away in parteDe, so rewording those notes changes grades.
    for (const std::string& nota : v.notas)
        if (nota.starts_with("atajo: ") && !nota.ends_with(", permitido"))
            return true;
    return false;
}

// Whether a is a better file than b for the sheet.
bool mejor(const Veredicto& a, const Veredicto& b, bool parcial)
{
    if (rango(a.juicio) != rango(b.juicio))
        return rango(a.juicio) > rango(b.juicio);
    const auto pa = parteDe(a, parcial), pb = parteDe(b, parcial);
    if (!pa || !pb)
        return false;
    // Fractions are compared by cross-multiplying, with no rounding: 2 of 3 beats 3 of 5 because
    // 2*5 = 10 is more than 3*3 = 9. The 64-bit product keeps large column counts from
    // overflowing.
    return std::int64_t{pa->logradas} * pb->total > std::int64_t{pb->logradas} * pa->total;
}

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string nombreDeArchivo(const std::string& ruta) { return ruta.substr(ruta.rfind('/') + 1); }

std::string comentario(const Corregido& elegido, const std::vector<const Corregido*>& otros, bool parcial)
{
    const Veredicto& v = elegido.veredicto;
    std::string texto = otros.empty() ? "" : "«" + nombreDeArchivo(elegido.archivo) + "»: ";
    texto += nombreDeJuicio(v.juicio);
    // A share of zero is left out of the text: parteDe also gives 0 of 1 when no columns count,
    // and that 1 is not a number of columns.
    if (parcial && v.juicio == Juicio::incorrecto)
        if (const auto p = parteDe(v, true); p && p->logradas > 0)
            texto += ", " + std::to_string(p->logradas) + " de " + std::to_string(p->total) + " columnas";
    if (!v.notas.empty())
        texto += ": " + notasEnLinea(v);
    for (std::size_t k = 0; k < otros.size(); ++k)
        texto += std::string(k == 0 ? "; también entregó " : ", ") + "«" + nombreDeArchivo(otros[k]->archivo) +
                 "» (" + nombreDeJuicio(otros[k]->veredicto.juicio) + ")";
    return texto;
}

} // namespace

std::optional<campus::Calificacion::Parte> parteDe(const Veredicto& v, bool parcial)
{
    switch (v.juicio) {
    case Juicio::correcto:
        return campus::Calificacion::Parte{1, 1};
    case Juicio::error:
        return std::nullopt;
    case Juicio::incorrecto:
        break;
    }
    if (!parcial || !v.logradas || v.columnas < 1 || atajoRehusado(v))
        return campus::Calificacion::Parte{0, 1};
    // The cap holds back the last column: with 3 columns and 3 reached, the share is 2 of 3; with
    // a single column it is 0 of 1.
    return campus::Calificacion::Parte{std::min(*v.logradas, v.columnas - 1), v.columnas};
}

std::vector<const Corregido*> mejorPrimero(std::vector<const Corregido*> archivos, bool parcial)
{
    // mejor stands in for "less than", so the minimum is the best file, and among equals the
    // earliest one wins.
    const auto primero = std::min_element(archivos.begin(), archivos.end(), [&](const Corregido* a, const Corregido* b) {
        return mejor(a->veredicto, b->veredicto, parcial);
    });
    // The rotation shifts the files before the best one back by one place, so b, c, A, d becomes
    // A, b, c, d. An empty list has no element to move, and primero + 1 would pass its end.
    if (primero != archivos.end())
        std::rotate(archivos.begin(), primero, primero + 1);
    return archivos;
}

std::string columnaSobrante(const campus::Hoja& leida, const std::string& columna, const std::string& campo,
                            const std::string& hoja)
{
    if (columna.empty() || leida.formato != campus::Formato::moodle)
        return "";
    return campo + " es para una hoja de Canvas: " + hoja + " es de Moodle, de una sola tarea";
}

HojaRellena rellenaHoja(const campus::Hoja& hoja, const std::vector<Corregido>& resultados, bool parcial)
{
    // Each participant's files, in the results' order.
    std::map<std::string, std::vector<const Corregido*>> porNumero;
    for (const Corregido& c : resultados)
        porNumero[c.participante].push_back(&c);

    HojaRellena r;
    std::vector<campus::Calificacion> calificaciones;
    std::set<std::string> enLaHoja;
    for (const campus::Participante& p : campus::participantesDe(hoja)) {
        enLaHoja.insert(p.numero);
        const auto archivos = porNumero.find(p.numero);
        if (archivos == porNumero.end()) {
            ++r.sinEntrega;
            continue;
        }
        std::vector<const Corregido*> otros = mejorPrimero(archivos->second, parcial);
        // A number gets into the map only together with a file, so the list has at least one
        // element here.
        const Corregido* elegido = otros.front();
        otros.erase(otros.begin());
        calificaciones.push_back({p.registro, parteDe(elegido->veredicto, parcial), comentario(*elegido, otros, parcial)});
    }
    // A second pass over the results, not over the map, lists the unplaced files in the results'
    // order.
    for (const Corregido& c : resultados)
        if (c.participante.empty() || !enLaHoja.contains(c.participante))
            r.sinParticipante.push_back(c.archivo);
    r.bytes = campus::hojaRellena(hoja, calificaciones);
    return r;
}

std::vector<std::string> avisosDe(const HojaRellena& r)
{
    std::vector<std::string> avisos;
    if (r.sinEntrega > 0)
        avisos.push_back(std::to_string(r.sinEntrega) +
                         (r.sinEntrega == 1 ? " participante de la hoja sin entrega" : " participantes de la hoja sin entrega"));
    for (const std::string& archivo : r.sinParticipante)
        avisos.push_back("entrega sin participante en la hoja: " + entreComillas(archivo));
    return avisos;
}

} // namespace corrector
