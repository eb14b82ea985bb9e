#pragma once

#include "dialogue/sucesos.h"

#include <string>

namespace corrector {

// A step of a session on a line, in the usual notation: "F₁ ↔ F₃",
// "F₂ → F₂ − F₁", "deshacer", "forma escalonada reducida"; one the
// session's end cut short (hecha false) says why, as fin tells it.
std::string nombreDeEtapa(const Paso& paso, bool hecha, Efecto efecto, Fin fin);

} // namespace corrector
