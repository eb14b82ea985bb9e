#pragma once

#include <cstdio>

// Every answer of the dialogue is read here, one line per read, at most
// limite - 1 characters per read (the newline kept when it fits); what a read
// leaves of a longer line is the next read's. Standard output is flushed
// first, so that the prompt is on the screen before the program waits.

// 0 when the read got no character (end of input or an error); the buffer
// is then empty.
int leeLinea(char* linea, int limite);

// As leeLinea, but an answer that never comes ends the run with status 1.
void leeRespuesta(char* linea, int limite);

// Where the answers come from: standard input unless a test says otherwise.
void fijaEntrada(std::FILE* entrada);
