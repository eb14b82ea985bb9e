#pragma once

#include <string>

namespace generador {

// The generator's choices belong to this version: the same seed and options
// give the same exercises in every release that writes it. A change to any
// draw, bound or check that alters an exercise is a new version.
inline constexpr int VERSION_GENERADOR = 2;

// The command's version and the generator's, as --version and the teacher's
// sheet say them.
std::string versionEscrita();

} // namespace generador
