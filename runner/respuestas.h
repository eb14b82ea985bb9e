#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of an answers file as the text a session reads: what common
// editors and shells save is read as meant (a UTF-8 byte-order mark
// dropped; UTF-16 with its mark, as PowerShell 5.1's `>` writes it,
// decoded to UTF-8; a Windows code page read as its bytes), with a note;
// what is not text, or is far larger than any real session, is refused with
// the reason.

// A session of thousands of steps is some tens of kilobytes.
inline constexpr std::size_t TAMANO_MAXIMO_RESPUESTAS = 1024 * 1024;

struct Respuestas {
    std::string texto;
    std::string nota;   // how the bytes were read, when not as they are
    std::string error;  // why they cannot be graded; empty when they can
};

Respuestas textoDeRespuestas(std::string_view bytes);

// Whether the bytes start with a byte-order mark (UTF-8 or UTF-16).
bool empiezaConMarca(std::string_view bytes);

