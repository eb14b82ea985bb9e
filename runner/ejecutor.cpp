#include "runner/ejecutor.h"

#include "dialogue/sesion.h"
#include "input/lineas.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct FinDeSesion {
    int estado;
};

std::vector<void*> matrices, temporales;
long cuentaReservas = 0, negada = -1;

void* reserva(std::size_t bytes, std::vector<void*>& lista)
{
    if (cuentaReservas++ == negada)
        return nullptr;
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (p != nullptr)
        lista.push_back(p);
    return p;
}

// What the run took and never gave back: the matrices made during it (not
// those made before), and scratch left behind by an end of run.
void devuelveDesde(std::size_t primeraMatriz)
{
    for (std::size_t k = primeraMatriz; k < matrices.size(); ++k)
        std::free(matrices[k]);
    matrices.resize(primeraMatriz);
    for (void* p : temporales)
        std::free(p);
    temporales.clear();
}

std::FILE* descarte()
{
    static std::FILE* nulo = std::fopen("/dev/null", "w");
    if (nulo == nullptr)
        std::abort();
    return nulo;
}

struct Carpeta {
    std::string ruta, original;
    std::vector<std::string> archivos;
};

Carpeta creaCarpeta()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/opfilas-arnes-XXXXXX";
    char cwd[4096];
    if (mkdtemp(plantilla.data()) == nullptr || getcwd(cwd, sizeof cwd) == nullptr)
        std::abort();
    return {plantilla, cwd, {}};
}

void borraCarpeta();

Carpeta& carpeta()
{
    static Carpeta c = creaCarpeta();
    // Registered once c is made, so that it runs before c is destroyed.
    static const bool registrada = std::atexit(borraCarpeta) == 0;
    (void)registrada;
    return c;
}

void borraCarpeta()
{
    for (const std::string& a : carpeta().archivos)
        unlink((carpeta().ruta + "/" + a).c_str());
    rmdir(carpeta().ruta.c_str());
}

int corre(const std::function<void()>& f, std::FILE* destino)
{
    const std::size_t primeraMatriz = matrices.size();
    cuentaReservas = 0;
    fijaSalida(destino);
    int estado = 0;
    try {
        f();
    } catch (const FinDeSesion& fin) {
        estado = fin.estado;
    }
    vaciaSalida();
    fijaSalida(nullptr);
    devuelveDesde(primeraMatriz);
    return estado;
}

} // namespace

void terminaProceso(int estado) { throw FinDeSesion{estado}; }

void* reservaMemoria(std::size_t bytes) { return reserva(bytes, matrices); }

void* reservaTemporal(std::size_t bytes) { return reserva(bytes, temporales); }

void liberaTemporal(void* bloque)
{
    const auto p = std::find(temporales.begin(), temporales.end(), bloque);
    if (p != temporales.end())
        temporales.erase(p);
    std::free(bloque);
}

void niegaReserva(long cual) { negada = cual; }

long reservasPedidas() { return cuentaReservas; }

int ejecuta(const std::function<void()>& f) { return corre(f, descarte()); }

int ejecutaCapturando(const std::function<void()>& f, std::string& salida)
{
    std::FILE* captura = std::tmpfile();
    if (captura == nullptr)
        std::abort();
    const int estado = corre(f, captura);
    salida.clear();
    std::rewind(captura);
    char bloque[4096];
    std::size_t leidos;
    while ((leidos = std::fread(bloque, 1, sizeof bloque, captura)) > 0)
        salida.append(bloque, leidos);
    std::fclose(captura);
    return estado;
}

void escribeArchivo(const std::string& nombre, const std::string& bytes)
{
    Carpeta& c = carpeta();
    std::FILE* f = std::fopen((c.ruta + "/" + nombre).c_str(), "wb");
    if (f == nullptr)
        std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (std::find(c.archivos.begin(), c.archivos.end(), nombre) == c.archivos.end())
        c.archivos.push_back(nombre);
}

int ejecutaSesion(const std::string& tecleado, std::string* salida)
{
    std::FILE* entrada = std::tmpfile();
    if (entrada == nullptr)
        std::abort();
    std::fwrite(tecleado.data(), 1, tecleado.size(), entrada);
    std::rewind(entrada);
    fijaEntrada(entrada);

    // The session opens its data files by the names typed, so it runs in
    // the working folder; the fuzzer's own paths stay relative to its own.
    const Carpeta& c = carpeta();
    if (chdir(c.ruta.c_str()) != 0)
        std::abort();
    const auto sesionEntera = [] { terminaProceso(sesion()); };
    const int estado = salida != nullptr ? ejecutaCapturando(sesionEntera, *salida) : ejecuta(sesionEntera);
    if (chdir(c.original.c_str()) != 0)
        std::abort();

    fijaEntrada(nullptr);
    std::fclose(entrada);
    if (estado != 0 && estado != 1)
        __builtin_trap(); // a session ends with status 0 or 1
    return estado;
}
