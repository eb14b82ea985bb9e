#pragma once

#include "runner/registro.h"

#include <functional>
#include <optional>
#include <string>

// A replay in memory, as the companion commands replay an answers file:
// the session with these answers, its output discarded, what its dialogue
// tells kept, and at its end despues is given the Historia. Ends the run.
[[noreturn]] void repite(const std::string& respuestas, std::function<void(const Historia&)> despues);

// Called by the end of every run, before its process ends.
void terminaEncargo();

// The data file a replay is served whatever name its session types, as the
// grader serves the exercise (nullptr: the page's folder, by name).
void sirveSiempre(const std::string* datos);

// Or, for a class, the bytes of the name typed, or nothing for none.
void sirveCon(std::optional<std::string> (*servidor)(const std::string& nombre));
