#include "services/plataforma.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#else
#include <unistd.h>
#endif

namespace {

const std::uint64_t SIN_LIMITE = UINT64_MAX;

// glibc's blocks: the header before the bytes given, the multiple a block's
// size is, and the smallest block.
const std::uint64_t CABECERA_BLOQUE = 8, MULTIPLO_BLOQUE = 16, BLOQUE_MINIMO = 32;

std::uint64_t memoriaFijada = 0;

#if defined(_WIN32)

std::uint64_t memoriaFisica()
{
    MEMORYSTATUSEX estado{};
    estado.dwLength = sizeof estado;
    return GlobalMemoryStatusEx(&estado) ? estado.ullTotalPhys : SIN_LIMITE;
}

// Windows has no control groups; a job's limit shows in the physical memory
// it reports.
std::uint64_t limiteDelGrupo() { return SIN_LIMITE; }

#elif defined(__EMSCRIPTEN__)

// In a page, the memory the page's WebAssembly may grow to.
std::uint64_t memoriaFisica() { return emscripten_get_heap_max(); }

std::uint64_t limiteDelGrupo() { return SIN_LIMITE; }

#else

std::uint64_t memoriaFisica()
{
    const long paginas = sysconf(_SC_PHYS_PAGES), tamPagina = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamPagina <= 0)
        return SIN_LIMITE;
    return static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(tamPagina);
}

// The number in a limit file ("max", or no file: no limit).
std::uint64_t limiteDeArchivo(const char* ruta)
{
    std::FILE* f = std::fopen(ruta, "r");
    if (f == nullptr)
        return SIN_LIMITE;
    char texto[64] = "";
    const bool leido = std::fgets(texto, sizeof texto, f) != nullptr;
    std::fclose(f);
    if (!leido || texto[0] < '0' || texto[0] > '9')
        return SIN_LIMITE;
    return std::strtoull(texto, nullptr, 10);
}

// The smallest limit of the group at raiz + ruta and of every group above
// it: a group is held to its ancestors' limits too.
std::uint64_t limiteDeGrupo(const char* raiz, const char* ruta, const char* archivo)
{
    char grupo[4096];
    if (std::snprintf(grupo, sizeof grupo, "%s%s", raiz, ruta) >= static_cast<int>(sizeof grupo))
        return SIN_LIMITE;
    const std::size_t largoRaiz = std::strlen(raiz);
    std::uint64_t limite = SIN_LIMITE;
    while (true) {
        std::size_t largo = std::strlen(grupo);
        while (largo > largoRaiz && grupo[largo - 1] == '/')
            grupo[--largo] = '\0';
        char camino[4200];
        std::snprintf(camino, sizeof camino, "%s/%s", grupo, archivo);
        limite = std::min(limite, limiteDeArchivo(camino));
        char* barra = std::strrchr(grupo, '/');
        if (largo <= largoRaiz || barra == nullptr || barra < grupo + largoRaiz)
            return limite;
        *barra = '\0';
    }
}

// The memory limit of the process's control groups.
std::uint64_t limiteDelGrupo() { return limiteDeLosGrupos("/proc/self/cgroup", "/sys/fs/cgroup"); }

#endif

} // namespace

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

std::uint64_t limiteDeLosGrupos(const char* cgroup, const char* raiz)
{
    char raizV1[4096];
    if (std::snprintf(raizV1, sizeof raizV1, "%s/memory", raiz) >= static_cast<int>(sizeof raizV1))
        return SIN_LIMITE;
    std::FILE* f = std::fopen(cgroup, "r");
    if (f == nullptr)
        return SIN_LIMITE;
    std::uint64_t limite = SIN_LIMITE;
    char linea[4096];
    while (std::fgets(linea, sizeof linea, f) != nullptr) {
        linea[std::strcspn(linea, "\n")] = '\0';
        char* controladores = std::strchr(linea, ':');
        char* ruta = controladores != nullptr ? std::strchr(controladores + 1, ':') : nullptr;
        if (ruta == nullptr)
            continue;
        *ruta++ = '\0';
        ++controladores;
        if (*controladores == '\0')
            limite = std::min(limite, limiteDeGrupo(raiz, ruta, "memory.max"));
        else if (std::strstr(controladores, "memory") != nullptr)
            limite = std::min(limite, limiteDeGrupo(raizV1, ruta, "memory.limit_in_bytes"));
    }
    std::fclose(f);
    return limite;
}

#endif

std::uint64_t memoriaDelProceso()
{
    if (memoriaFijada != 0)
        return memoriaFijada;
    static const std::uint64_t memoria = [] {
        const std::uint64_t m = std::min(memoriaFisica(), limiteDelGrupo());
        return m == SIN_LIMITE ? 0 : m;
    }();
    return memoria;
}

void fijaMemoriaDelProceso(std::uint64_t bytes) { memoriaFijada = bytes; }

std::uint64_t bloqueDeMemoria(std::uint64_t pedido)
{
    if (pedido > SIN_LIMITE - CABECERA_BLOQUE - (MULTIPLO_BLOQUE - 1))
        return SIN_LIMITE;
    const std::uint64_t bloque = (pedido + CABECERA_BLOQUE + MULTIPLO_BLOQUE - 1) / MULTIPLO_BLOQUE * MULTIPLO_BLOQUE;
    return std::max(BLOQUE_MINIMO, bloque);
}

void entradaYSalidaBinarias()
{
#if defined(_WIN32)
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}
