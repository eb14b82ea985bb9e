/*
 * Follows the typed session once per goal, so that the tutor can ask at any moment how it stands.
 * Events may come before the exercise is known: cuenta then queues them, and conoce plays them
 * back in order before later ones are followed directly.
 */
#include "web/seguida.h"

#include <utility>

using namespace corrector;

SeguidaDeLaPagina& seguidaDeLaPagina()
{
    static SeguidaDeLaPagina seguida;
    return seguida;
}

void SeguidaDeLaPagina::cuenta(Suceso suceso)
{
    if (suceso.tipo == Suceso::Tipo::inicio) {
        empezada_ = true;
        origen_ = suceso.origen;
        archivo_ = suceso.archivo;
    }
    // These two kinds of event bring a matrix, so actual_ holds the latest one.
    if (suceso.tipo == Suceso::Tipo::inicio || suceso.tipo == Suceso::Tipo::termina)
        actual_ = suceso.matriz;
    if (ejercicio_)
        sigue(suceso);
    else
        esperando_.push_back(std::move(suceso));
}

void SeguidaDeLaPagina::conoce(Ejercicio ejercicio)
{
    // The first exercise stays; a change halfway would mix two in the same follow-ups.
    if (ejercicio_)
        return;
    ejercicio_ = std::move(ejercicio);
    for (const Suceso& suceso : esperando_)
        sigue(suceso);
    esperando_.clear();
}

// As seguimientoDe follows a session kept whole; judged against the goal
// only from the exercise's own start, as the grader does.
void SeguidaDeLaPagina::sigue(const Suceso& suceso)
{
    const Matriz* reducida = ejercicio_->reducida ? &*ejercicio_->reducida : nullptr;
    for (std::size_t k = 0; k < METAS.size(); ++k) {
        // seguidas_ runs parallel to METAS: index k is the same goal in both.
        Seguimiento& s = seguidas_[k];
        switch (suceso.tipo) {
        case Suceso::Tipo::inicio:
            s.empieza(suceso.origen, suceso.matriz);
            if (suceso.matriz == ejercicio_->inicial)
                s.juzga(METAS[k], reducida);
            break;
        case Suceso::Tipo::pide:
            s.pide(suceso.paso);
            break;
        case Suceso::Tipo::termina:
            s.termina(suceso.efecto, suceso.matriz);
            break;
        case Suceso::Tipo::rechaza:
            s.rechaza();
            break;
        case Suceso::Tipo::fin:
            s.acaba(suceso.fin);
            break;
        }
    }
}

std::optional<Seguimiento> SeguidaDeLaPagina::hastaAhora(Meta meta) const
{
    if (!ejercicio_)
        return std::nullopt;
    for (std::size_t k = 0; k < METAS.size(); ++k)
        if (METAS[k] == meta) {
            // Works on a copy: closing it as if the answers ended here gives a finished result,
            // while the stored one stays open for further events.
            Seguimiento s = seguidas_[k];
            if (!s.terminada())
                s.acaba(Fin::finDeEntrada);
            return s;
        }
    return std::nullopt;
}
