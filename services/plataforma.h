#pragma once

#include <cstdint>
#include <cstdio>

// What the program asks of the system it runs on, beyond standard C++: the
// few things that differ between Linux and Windows, all here.

// The memory this process may have: the smaller of the physical memory and
// the limit of the control group it runs in, where one is set; 0 when the
// system does not say.
std::uint64_t memoriaDelProceso();

// Standard input, output and error carry bytes as they are: no carriage
// return added before a newline, no byte 26 taken for the end (Windows's
// text mode). Nothing to do elsewhere.
void entradaYSalidaBinarias();

// What the system says of the console, at the end of the run.
struct Consola {
    bool entradaEsConsola;
    bool salidaEsConsola;
    unsigned long procesosEnConsola; // attached to it, this one included
};

// True when the console is the program's own and both standard streams are
// it: a window opened for it alone, which closes with it before anyone has
// read the result.
bool esConsolaPropia(const Consola& consola);

// On Windows, whether the program runs in a console of its own (asked of the
// system); false elsewhere. Asked before the output is closed.
bool enConsolaPropia();

// Writes one line on the console, outside the output, and waits for Enter.
void esperaIntro();

// The next byte of a file read by one thread alone, without a lock per byte.
inline int leeByte(std::FILE* archivo)
{
#if defined(_WIN32)
    return _getc_nolock(archivo);
#else
    return getc_unlocked(archivo);
#endif
}
