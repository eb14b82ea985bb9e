#pragma once

#include "generator/pedido.h"

#include <string>
#include <string_view>
#include <vector>

namespace generador {

// The participants of a platform's grading sheet (Moodle's offline grading
// worksheet, in English or Spanish; Canvas's gradebook export), in its
// order, or why the bytes are no such sheet. Which assignment the sheet is
// for does not matter here: every participant gets an exercise.
struct ParticipantesDeHoja {
    std::vector<Participante> participantes;
    std::string error;
};

ParticipantesDeHoja participantesDeHoja(std::string_view bytes);

// The sheet the request names, read whole: its participants put into the
// request, or a message saying why they cannot be.
std::string leeLaHoja(Pedido& p);

} // namespace generador
