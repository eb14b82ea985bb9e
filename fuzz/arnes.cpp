// The harness's own process services: the end of a run becomes an exception
// caught around the session, and the memory a session takes is given back
// after it, so that millions of sessions fit in one fuzzing process.
#include "arnes.h"

#include "dialogue/sesion.h"
#include "input/lineas.h"
#include "rational/proceso.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

struct FinDeSesion {
    int estado;
};

std::vector<void*> reservas;

void liberaReservas()
{
    for (void* p : reservas)
        std::free(p);
    reservas.clear();
}

} // namespace

void terminaProceso(int estado)
{
    std::fflush(stdout);
    throw FinDeSesion{estado};
}

void* reservaMemoria(std::size_t bytes)
{
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (p != nullptr)
        reservas.push_back(p);
    return p;
}

void preparaArnes()
{
    char plantilla[] = "/tmp/opfilas-fuzz-XXXXXX";
    if (mkdtemp(plantilla) == nullptr || chdir(plantilla) != 0)
        std::abort();
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
}

int ejecutaSesion(const std::string& tecleado)
{
    std::FILE* entrada = std::tmpfile();
    std::fwrite(tecleado.data(), 1, tecleado.size(), entrada);
    std::rewind(entrada);
    fijaEntrada(entrada);

    int estado;
    try {
        estado = sesion();
    } catch (const FinDeSesion& fin) {
        estado = fin.estado;
        if (estado != 1)
            __builtin_trap(); // every fatal path ends with status 1
    }
    if (estado != 0 && estado != 1)
        __builtin_trap();

    fijaEntrada(nullptr);
    std::fclose(entrada);
    liberaReservas();
    return estado;
}

int ejecutaCapturando(const std::function<void()>& f, std::string& salida)
{
    std::fflush(stdout);
    if (std::freopen("salida", "w", stdout) == nullptr)
        std::abort();
    int estado = 0;
    try {
        f();
    } catch (const FinDeSesion& fin) {
        estado = fin.estado;
    }
    std::fflush(stdout);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();

    salida.clear();
    std::FILE* leida = std::fopen("salida", "rb");
    if (leida == nullptr)
        std::abort();
    char bloque[4096];
    std::size_t leidos;
    while ((leidos = std::fread(bloque, 1, sizeof bloque, leida)) > 0)
        salida.append(bloque, leidos);
    std::fclose(leida);
    liberaReservas();
    return estado;
}
