#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <string>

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

// The next byte of a file read by one thread alone, without a lock per byte.
inline int leeByte(std::FILE* archivo)
{
#if defined(_WIN32)
    return _getc_nolock(archivo);
#else
    return getc_unlocked(archivo);
#endif
}

// A file of no name, to write and read back, gone when closed; nullptr when
// none can be had. (Windows's tmpfile makes it where a user may not write.)
std::FILE* archivoTemporal();

// A file whose writes go nowhere.
std::FILE* archivoNulo();

// A file that reads these bytes, which must outlive it; nullptr when none
// can be had. In memory where the system can, since a grader reads
// thousands, and a file on disk for each costs more than its session.
std::FILE* leeDeMemoria(const std::string& bytes);

// A file whose writes are kept, and given back when it is closed.
class EscrituraEnMemoria {
public:
    EscrituraEnMemoria();
    ~EscrituraEnMemoria();
    EscrituraEnMemoria(const EscrituraEnMemoria&) = delete;
    EscrituraEnMemoria& operator=(const EscrituraEnMemoria&) = delete;

    // nullptr when none could be had.
    std::FILE* archivo() const { return archivo_; }
    // Closes the file: what was written to it.
    std::string cierra();

private:
    std::FILE* archivo_ = nullptr;
    char* bytes_ = nullptr;
    std::size_t cuantos_ = 0;
};
