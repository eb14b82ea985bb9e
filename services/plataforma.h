#pragma once

#include <cstdint>
#include <cstdio>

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

// The next byte of a file read by one thread alone, without a lock per byte.
inline int leeByte(std::FILE* archivo)
{
#if defined(_WIN32)
    return _getc_nolock(archivo);
#else
    return getc_unlocked(archivo);
#endif
}
