#pragma once

#include <cstdio>

// A stream whose bytes reach the page in whole blocks: what the program
// writes is held in a large buffer and handed to the page (Module.escribeBloque)
// when the buffer is full or flushed, which the one writer does before every
// read. One call into the page per block instead of one per byte.
std::FILE* salidaEnBloques();
