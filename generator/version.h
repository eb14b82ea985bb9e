#pragma once

namespace generador {

// The generator's choices belong to this version: the same seed and options
// give the same exercises in every release that writes it. A change to any
// draw, bound or check that alters an exercise is a new version.
inline constexpr int VERSION_GENERADOR = 2;

} // namespace generador
