#pragma once

#include "grader/ejercicio.h"
#include "grader/seguimiento.h"
#include "runner/registro.h"

#include <array>
#include <optional>
#include <vector>

// The session typed in the page followed as it runs, one follower for each
// goal, so that judging a step costs the same at step 100 as at step 1.
// The exercise's reduced form comes from a run of its own: until it is
// known, what the session told waits. Each session is a run of its own, so
// a session started again (Volver aquí, a kept one continued) is followed
// from its start again.
class SeguidaDeLaPagina {
public:
    void cuenta(Suceso suceso);
    void conoce(corrector::Ejercicio ejercicio);

    bool empezada() const { return empezada_; }
    const Matriz& actual() const { return actual_; }
    const std::optional<corrector::Ejercicio>& ejercicio() const { return ejercicio_; }
    // As the session's answers read so far, replayed, would leave it: cut
    // short where they run out. Nothing until the exercise is known.
    std::optional<corrector::Seguimiento> hastaAhora(Meta meta) const;
    const std::string& archivo() const { return archivo_; }
    Origen origen() const { return origen_; }

private:
    void sigue(const Suceso& suceso);

    std::vector<Suceso> esperando_;
    std::optional<corrector::Ejercicio> ejercicio_;
    std::array<corrector::Seguimiento, 4> seguidas_; // in the order of METAS
    bool empezada_ = false;
    Origen origen_ = Origen::teclado;
    std::string archivo_;
    Matriz actual_;
};

SeguidaDeLaPagina& seguidaDeLaPagina();
