#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// What the program asks of the system it runs on, beyond standard C++: the
// few things that differ between Linux, Windows and a browser, all here.

// The memory this process may have: the smaller of the physical memory and
// the limit of the control group it runs in, where one is set; 0 when the
// system does not say.
std::uint64_t memoriaDelProceso();

// From now on memoriaDelProceso gives bytes, as if the system said so (0:
// what the system says, again): a test puts the program at its limit.
void fijaMemoriaDelProceso(std::uint64_t bytes);

// The block the allocator takes for a request of this many bytes, as glibc
// gives it: the request and a header of 8 bytes, rounded up to a multiple
// of 16, and 32 bytes at least; the largest value when that is beyond any
// memory. Windows's and the browser's allocators are counted the same.
std::uint64_t bloqueDeMemoria(std::uint64_t pedido);

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// The memory limit of the control groups that the file at cgroup names, in
// the form of /proc/self/cgroup, in the tree at raiz, as /sys/fs/cgroup:
// memory.max for version 2 ("0::path"), memory.limit_in_bytes under
// raiz/memory for the memory controller of version 1, of each group and of
// every group above it; UINT64_MAX where none is set.
std::uint64_t limiteDeLosGrupos(const char* cgroup, const char* raiz);
#endif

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

// Where the manual is, the help's last line: the manual pages where the
// package installs them; on Windows, which has no man, the guides that the
// zip carries beside the program.
const char* dondeEstaElManual();

// Opens for reading, as bytes, the file named as read from standard input.
// On Windows the name is read in the console's input code page when the
// input is the console, else as UTF-8 when it is well-formed, else in the
// ANSI code page; nullptr when there is no such file.
std::FILE* abreParaLeer(const char* nombre);

// Opens for reading, as bytes, the file named as read from a file (as a
// replayed session reads it, the input redirected): on Windows as UTF-8
// when the name is well-formed UTF-8, else in the ANSI code page.
std::FILE* abreNombradoEnArchivo(const char* nombre);

// Opens the file named in UTF-8, in the given mode ("rb", "wb", ...).
std::FILE* abreEnUtf8(const char* nombre, const char* modo);

// Whether the file named in UTF-8 is the very file that standard input
// reads or standard output writes: writing it would spoil the session.
bool esEntradaOSalida(const char* nombre);

// On Windows, the console shows the bytes of standard output and error as
// UTF-8 until the end of the run, each stream buffered when it is the
// console (so flushed before a prompt waits); nothing elsewhere. Called
// first thing, after entradaYSalidaBinarias, before any output.
void consolaEnUtf8();

// The arguments after the command's name, in UTF-8. On Windows they are
// taken from the system's wide command line: argv holds them in the ANSI
// code page, which loses every character that the page lacks. argv's
// elsewhere.
std::vector<std::string> argumentosEnUtf8(int argc, char** argv);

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
