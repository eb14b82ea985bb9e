#include "services/plataforma.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <cwchar>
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

// The memory limit of the process's control groups, version 2 ("0::path")
// or the memory controller of version 1.
std::uint64_t limiteDelGrupo()
{
    std::FILE* f = std::fopen("/proc/self/cgroup", "r");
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
            limite = std::min(limite, limiteDeGrupo("/sys/fs/cgroup", ruta, "memory.max"));
        else if (std::strstr(controladores, "memory") != nullptr)
            limite = std::min(limite, limiteDeGrupo("/sys/fs/cgroup/memory", ruta, "memory.limit_in_bytes"));
    }
    std::fclose(f);
    return limite;
}

#endif

#if defined(_WIN32)

bool esConsola(DWORD flujo)
{
    DWORD modo;
    return GetConsoleMode(GetStdHandle(flujo), &modo) != 0;
}

#endif

} // namespace

std::uint64_t memoriaDelProceso()
{
    static const std::uint64_t memoria = [] {
        const std::uint64_t m = std::min(memoriaFisica(), limiteDelGrupo());
        return m == SIN_LIMITE ? 0 : m;
    }();
    return memoria;
}

void entradaYSalidaBinarias()
{
#if defined(_WIN32)
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

bool esConsolaPropia(const Consola& consola)
{
    return consola.entradaEsConsola && consola.salidaEsConsola && consola.procesosEnConsola == 1;
}

bool enConsolaPropia()
{
#if defined(_WIN32)
    DWORD procesos[2];
    return esConsolaPropia({esConsola(STD_INPUT_HANDLE), esConsola(STD_OUTPUT_HANDLE),
                            GetConsoleProcessList(procesos, 2)});
#else
    return false;
#endif
}

void esperaIntro()
{
#if defined(_WIN32)
    // The console itself: standard output may be closed by now.
    const HANDLE pantalla = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (pantalla != INVALID_HANDLE_VALUE) {
        static const char aviso[] = "\nPulse Intro para cerrar esta ventana.";
        DWORD escritos;
        WriteConsoleA(pantalla, aviso, sizeof aviso - 1, &escritos, nullptr);
        CloseHandle(pantalla);
    }
    const HANDLE teclado = GetStdHandle(STD_INPUT_HANDLE);
    // Keys pressed ahead must not close the window before it is read.
    FlushConsoleInputBuffer(teclado);
    wchar_t linea[64];
    DWORD leidos;
    while (ReadConsoleW(teclado, linea, 64, &leidos, nullptr) && leidos > 0 &&
           std::wmemchr(linea, L'\n', leidos) == nullptr) {
    }
#endif
}
