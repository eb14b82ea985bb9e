#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Runs one whole session in this process with the given bytes as standard
// input, from the fuzzer's own working folder, and frees the matrices it made.
// Traps unless the session ends with status 0 or 1.
int ejecutaSesion(const std::string& tecleado);

// Runs f in this process with its standard output captured in salida; the
// status it ends with (0 when it returns). Frees the matrices it made.
int ejecutaCapturando(const std::function<void()>& f, std::string& salida);

// Makes a fresh working folder, sends standard output to /dev/null.
void preparaArnes();
