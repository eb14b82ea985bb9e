#pragma once

#include "campus/hoja.h"
#include "campus/relleno.h"
#include "grader/corregido.h"

#include <optional>
#include <string>
#include <vector>

namespace corrector {

// The platform's grading sheet filled from the results: each participant
// whose submission was graded gets the grade of their best file (correcto
// over incorrecto over error, then the larger share), with the others
// named in the comment. Files and rows go together by the participant's
// number, whatever their names say.

// What a verdict earns, as a share of the sheet's maximum: correcto all,
// incorrecto nothing, or with parcial the goal's columns reached ("k de
// n"; nothing for another matrix or a shortcut refused, and never all of
// them, which only correcto earns); error none, the grade left as it was.
std::optional<campus::Calificacion::Parte> parteDe(const Veredicto& veredicto, bool parcial);

// One student's files, the best first (correcto over incorrecto over error,
// then the larger share), the others in their order.
std::vector<const Corregido*> mejorPrimero(std::vector<const Corregido*> archivos, bool parcial);

// Not taken silently when the teacher meant some column: a Moodle sheet is
// of one assignment. campo names where the column was given (--columna),
// hoja the sheet in words; empty when the column goes with the sheet.
std::string columnaSobrante(const campus::Hoja& leida, const std::string& columna, const std::string& campo,
                            const std::string& hoja);

struct HojaRellena {
    std::string bytes;
    int sinEntrega = 0;                        // participants of the sheet without a submission
    std::vector<std::string> sinParticipante;  // files whose participant the sheet lacks
};

HojaRellena rellenaHoja(const campus::Hoja& hoja, const std::vector<Corregido>& resultados, bool parcial);

// What the teacher is told beside the sheet, one line each: how many have
// no submission, and each file whose participant the sheet lacks.
std::vector<std::string> avisosDe(const HojaRellena& rellena);

} // namespace corrector
