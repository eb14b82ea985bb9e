#include "services/plataforma.h"

#include "services/utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>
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

#if defined(_WIN32)

bool esConsola(DWORD flujo)
{
    DWORD modo;
    return GetConsoleMode(GetStdHandle(flujo), &modo) != 0;
}

// Modes are ASCII: each character as it is.
std::wstring anchoDeModo(const char* modo)
{
    std::wstring ancho;
    for (; *modo != '\0'; ++modo)
        ancho += static_cast<wchar_t>(*modo);
    return ancho;
}

// Windows takes a name of any characters only in UTF-16.
std::FILE* abreEnPagina(const char* nombre, UINT pagina, const char* modo)
{
    const int largo = MultiByteToWideChar(pagina, 0, nombre, -1, nullptr, 0);
    if (largo <= 0)
        return nullptr;
    std::wstring ancho(static_cast<std::size_t>(largo), L'\0');
    if (MultiByteToWideChar(pagina, 0, nombre, -1, ancho.data(), largo) != largo)
        return nullptr;
    return _wfopen(ancho.c_str(), anchoDeModo(modo).c_str());
}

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

const char* dondeEstaElManual()
{
#if defined(_WIN32)
    return "El manual: README.md y las guías de la carpeta doc, junto a opfilas.exe.\n";
#else
    return "El manual: man opfilas (y man opfilas-corrige, y así cada orden).\n";
#endif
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

std::FILE* abreEnUtf8(const char* nombre, const char* modo)
{
#if defined(_WIN32)
    return abreEnPagina(nombre, CP_UTF8, modo);
#else
    return std::fopen(nombre, modo);
#endif
}

std::FILE* abreNombradoEnArchivo(const char* nombre)
{
#if defined(_WIN32)
    // In whatever the editor saved, nowadays mostly UTF-8.
    return abreEnPagina(nombre, esUtf8(nombre) ? CP_UTF8 : CP_ACP, "rb");
#else
    return std::fopen(nombre, "rb");
#endif
}

std::FILE* abreParaLeer(const char* nombre)
{
#if defined(_WIN32)
    // A name typed at the console comes in its code page.
    if (esConsola(STD_INPUT_HANDLE))
        return abreEnPagina(nombre, GetConsoleCP(), "rb");
#endif
    return abreNombradoEnArchivo(nombre);
}

void consolaEnUtf8()
{
#if defined(_WIN32)
    // Unbuffered, a stream reaches the console a few bytes at a time, and a
    // character cut in two shows as two wrong ones.
    if (esConsola(STD_OUTPUT_HANDLE))
        std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    if (esConsola(STD_ERROR_HANDLE))
        std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
    static UINT anterior = 0;
    const UINT actual = GetConsoleOutputCP();
    if (actual == 0 || actual == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8))
        return;
    anterior = actual;
    // A console shared with a shell keeps its code page after the run.
    std::atexit([] { SetConsoleOutputCP(anterior); });
#endif
}

std::FILE* archivoTemporal()
{
#if defined(_WIN32)
    wchar_t carpeta[MAX_PATH + 1], ruta[MAX_PATH + 1];
    const DWORD largo = GetTempPathW(MAX_PATH + 1, carpeta);
    if (largo == 0 || largo > MAX_PATH || GetTempFileNameW(carpeta, L"opf", 0, ruta) == 0)
        return nullptr;
    // D: deleted when closed.
    return _wfopen(ruta, L"w+bD");
#else
    return std::tmpfile();
#endif
}

#if defined(__GLIBC__)
namespace {
// A write that goes nowhere, and costs no call to the system: a session
// flushes before every answer it reads, and a grader runs thousands.
ssize_t descarta(void*, const char*, std::size_t bytes) { return static_cast<ssize_t>(bytes); }
} // namespace
#endif

std::FILE* archivoNulo()
{
#if defined(_WIN32)
    return std::fopen("NUL", "wb");
#elif defined(__GLIBC__)
    return fopencookie(nullptr, "wb", cookie_io_functions_t{nullptr, descarta, nullptr, nullptr});
#else
    return std::fopen("/dev/null", "wb");
#endif
}

#if defined(_WIN32)

std::FILE* leeDeMemoria(const std::string& bytes)
{
    std::FILE* f = archivoTemporal();
    if (f != nullptr && (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fseek(f, 0, SEEK_SET) != 0)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

EscrituraEnMemoria::EscrituraEnMemoria() : archivo_(archivoTemporal()) {}

std::string EscrituraEnMemoria::cierra()
{
    std::string escrito;
    if (archivo_ == nullptr)
        return escrito;
    std::fflush(archivo_);
    std::rewind(archivo_);
    char bloque[4096];
    std::size_t leidos;
    while ((leidos = std::fread(bloque, 1, sizeof bloque, archivo_)) > 0)
        escrito.append(bloque, leidos);
    std::fclose(archivo_);
    archivo_ = nullptr;
    return escrito;
}

#else

// Opened to read, the stream never writes to its buffer.
std::FILE* leeDeMemoria(const std::string& bytes)
{
    return fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
}

EscrituraEnMemoria::EscrituraEnMemoria() : archivo_(open_memstream(&bytes_, &cuantos_)) {}

std::string EscrituraEnMemoria::cierra()
{
    if (archivo_ == nullptr)
        return {};
    std::fclose(archivo_);
    archivo_ = nullptr;
    std::string escrito(bytes_, cuantos_);
    std::free(bytes_);
    bytes_ = nullptr;
    return escrito;
}

#endif

EscrituraEnMemoria::~EscrituraEnMemoria() { cierra(); }
