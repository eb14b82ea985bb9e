#pragma once

#include <cstddef>
#include <cstdio>

// Every byte the program writes goes through here, so that a write that
// fails is noticed (a full disk, a closed descriptor, a reader gone) and the
// run can say so at its end instead of passing for one that ended well.

// Prints the text, formatted as printf does.
void imprime(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// Prints the line: the text, then one newline (so the line "\n" is two).
void imprimeLinea(const char* texto);

// Writes the bytes as they are.
void escribeBytes(const char* bytes, std::size_t cuantos);

// Sends what is buffered on, so that a prompt is on the screen before the
// program waits for its answer.
void vaciaSalida();

// Flushes and closes the output: the system's error number of the first
// write that failed, or 0 when every write succeeded.
int cierraSalida();

// Where the output goes: standard output unless a test or a harness says
// otherwise (nullptr: standard output again). Forgets any earlier failure.
void fijaSalida(std::FILE* destino);

// The answers of a session kept as they were read (opfilas --graba): every
// byte a read took, written to this file too, nullptr for none.
void fijaGrabacion(std::FILE* destino);
bool hayGrabacion();
void grabaBytes(const char* bytes, std::size_t cuantos);

// Flushes and closes that file: the system's error number of the first write
// that failed, or 0 (0 too when there is none).
int cierraGrabacion();
