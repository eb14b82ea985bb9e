/*
 * Follows a session event by event: pide opens a step, termina closes it with its outcome, and a
 * step still open at the next pide or at the end is recorded as cut short. Once juzga has set a
 * goal, termina also moves the judged matrix forward and notes the steps where the goal was met or
 * lost. seguimientoDe replays a stored session through these same calls.
 */
#include "grader/seguimiento.h"

#include "dialogue/operaciones.h"
#include "grader/detalle.h"

#include <utility>

namespace corrector {

namespace {

bool esOperacion(int codigo)
{
    return codigo == CODIGO_MULTIPLICA || codigo == CODIGO_SUMA || codigo == CODIGO_INTERCAMBIA;
}

// 100 and 200 end the session with their result.
bool esResultado(Efecto efecto)
{
    return efecto == Efecto::reducida || efecto == Efecto::inversa || efecto == Efecto::noInvertible;
}

} // namespace

void Seguimiento::empieza(Origen origen, Matriz inicial)
{
    empezada_ = true;
    origen_ = origen;
    inicial_ = std::move(inicial);
}

void Seguimiento::juzga(Meta meta, const Matriz* reducida)
{
    meta_ = meta;
    // Only the pointer is kept, so the matrix must outlive every later termina.
    reducida_ = reducida;
    Camino c;
    c.juzgada = inicial_;
    c.cumple = faltaParaMeta(meta, inicial_, reducida).empty();
    // Steps count from 1, so 0 means the start already met the goal; the optional then holds a
    // value and no later step replaces it.
    if (c.cumple)
        c.metaEn = 0;
    camino_ = std::move(c);
}

// A step asked and never done: only the end of the run leaves one so.
void Seguimiento::cierraPendiente()
{
    if (!pendiente_)
        return;
    cortadoEn_ = etapas_;
    operaciones_.push_back(nombreDeEtapa(*pendiente_, false, Efecto::hecho, fin_));
    pendiente_.reset();
}

void Seguimiento::pide(const Paso& paso)
{
    cierraPendiente();
    ++etapas_;
    if (paso.codigo == CODIGO_DESHACER)
        ++deshaceres_;
    pendiente_ = paso;
}

void Seguimiento::termina(Efecto efecto, Matriz despues)
{
    if (!pendiente_)
        return;
    const Paso paso = *pendiente_;
    pendiente_.reset();
    if (esOperacion(paso.codigo) && efecto == Efecto::hecho)
        ++pasos_;
    operaciones_.push_back(nombreDeEtapa(paso, true, efecto, fin_));
    if (!camino_)
        return;
    Camino& c = *camino_;
    // On a matrix that already meets the goal, 100 and 200 only check it.
    if (esResultado(efecto) && c.cumple) {
        // Returning here leaves juzgada as the student made it, and metaEn and perdidaEn
        // untouched.
        c.comproboCon = paso.codigo;
        return;
    }
    if (esResultado(efecto) && !(despues == c.juzgada) && !c.atajoEn) {
        c.atajoEn = etapas_;
        c.codigoAtajo = paso.codigo;
    }
    c.juzgada = std::move(despues);
    const bool ahora = faltaParaMeta(meta_, c.juzgada, reducida_).empty();
    if (ahora && !c.metaEn)
        c.metaEn = etapas_;
    // c.cumple still tells the state before this step, so it is updated last. Met at step 3, lost
    // at 5 and met again at 6 leaves metaEn 3, perdidaEn 5 and cumple true.
    if (c.cumple && !ahora)
        c.perdidaEn = etapas_;
    c.cumple = ahora;
}

void Seguimiento::acaba(Fin fin)
{
    terminada_ = true;
    // Set before cierraPendiente, which passes fin_ on when it names the cut step.
    fin_ = fin;
    cierraPendiente();
}

Seguimiento seguimientoDe(const Historia& historia, std::optional<Meta> meta, const Matriz* reducida)
{
    Seguimiento s;
    if (historia.empezada) {
        s.empieza(historia.origen, historia.inicial);
        if (meta)
            s.juzga(*meta, reducida);
    }
    for (const Etapa& e : historia.etapas) {
        s.pide(e.paso);
        if (e.hecha)
            s.termina(e.efecto, e.despues);
    }
    for (int k = 0; k < historia.rechazos; ++k)
        s.rechaza();
    if (historia.terminada)
        s.acaba(historia.fin);
    else
        s.cierra();
    return s;
}

} // namespace corrector
