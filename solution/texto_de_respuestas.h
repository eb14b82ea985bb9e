#pragma once

#include <optional>
#include <string>

namespace solucion {

// An answers file as an editor may have saved it, made the bytes the program
// reads: a UTF-8 byte-order mark dropped; UTF-16 with its mark, in either
// byte order, made UTF-8; anything else as it is. Nothing when UTF-16 is cut
// short (an odd byte at the end) or holds half a surrogate pair.
std::optional<std::string> textoDeRespuestas(const std::string& bytes);

} // namespace solucion
