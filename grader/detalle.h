#pragma once

#include "runner/registro.h"

#include <string>
#include <vector>

namespace corrector {

// Each step of a session, one a line, in the usual notation: "F₁ ↔ F₃",
// "F₂ → F₂ − F₁", "deshacer", "forma escalonada reducida"; a step that
// overflowed says so.
std::vector<std::string> operacionesDe(const Historia& historia);

} // namespace corrector
