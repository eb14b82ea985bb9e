#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Runs one whole session in this process with the given bytes as standard
// input, from the fuzzer's own working folder, and frees the matrices it made.
// Traps unless the session ends with status 0 or 1.
int ejecutaSesion(const std::string& tecleado);

// Makes a fresh working folder, sends standard output to /dev/null.
void preparaArnes();
