#include "runner/ejecutor.h"

#include "dialogue/sesion.h"
#include "input/lineas.h"
#include "services/plataforma.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct FinDeSesion {
    int estado;
    Causa causa;
};

// The session under way, when it was asked for by a Peticion.
const Peticion* pedida = nullptr;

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

// A file that reads these bytes from memory, which must outlive it: a grader
// runs thousands of sessions, and a temporary file on disk for each costs
// far more than the session.
std::FILE* archivoSobre(const std::string& bytes)
{
    std::FILE* f = leeDeMemoria(bytes);
    if (f == nullptr)
        std::abort();
    return f;
}

// The data files served to the session under way, kept until it is over.
std::deque<std::string> servidos;

std::FILE* descarte()
{
    static std::FILE* nulo = archivoNulo();
    if (nulo == nullptr)
        std::abort();
    return nulo;
}

struct Carpeta {
    std::string ruta;
    std::vector<std::string> archivos;
};

// A folder of its own under the system's temporary one.
Carpeta creaCarpeta()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path raiz = fs::temp_directory_path(error);
    std::random_device azar;
    for (int intento = 0; intento < 100 && !error; ++intento) {
        const fs::path ruta = raiz / ("opfilas-sesiones-" + std::to_string(azar()));
        if (fs::create_directory(ruta, error))
            return {ruta.string(), {}};
    }
    std::abort();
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
    std::error_code error;
    for (const std::string& a : carpeta().archivos)
        std::filesystem::remove(carpeta().ruta + "/" + a, error);
    std::filesystem::remove(carpeta().ruta, error);
}

// The ends that come from below the dialogue are told here, as they come back.
void cuentaFinFatal(const FinDeSesion& fin)
{
    switch (fin.causa) {
    case Causa::sesion:
        return;
    case Causa::finDeEntrada:
        cuenta::fin(Fin::finDeEntrada, fin.estado);
        return;
    case Causa::sinMemoria:
        cuenta::fin(Fin::sinMemoria, fin.estado);
        return;
    case Causa::desbordamiento:
        cuenta::fin(Fin::desbordamiento, fin.estado);
        return;
    }
}

int corre(const std::function<void()>& f, std::FILE* destino)
{
    const std::size_t primeraMatriz = matrices.size();
    cuentaReservas = 0;
    fijaSalida(destino);
    // Whatever ends the run, even a failure of its listener, the run's
    // output and storage are given back, so that the next run starts clean.
    struct Limpieza {
        std::size_t primeraMatriz;
        ~Limpieza()
        {
            vaciaSalida();
            fijaSalida(nullptr);
            devuelveDesde(primeraMatriz);
        }
    } limpieza{primeraMatriz};
    int estado = 0;
    try {
        f();
    } catch (const FinDeSesion& fin) {
        estado = fin.estado;
        cuentaFinFatal(fin);
    }
    return estado;
}

} // namespace

void terminaProceso(int estado, Causa causa) { throw FinDeSesion{estado, causa}; }

void* reservaMemoria(std::size_t bytes) { return reserva(bytes, matrices); }

void* reservaTemporal(std::size_t bytes) { return reserva(bytes, temporales); }

void liberaTemporal(void* bloque)
{
    const auto p = std::find(temporales.begin(), temporales.end(), bloque);
    if (p != temporales.end())
        temporales.erase(p);
    std::free(bloque);
}

std::FILE* abreArchivoDeDatos(const char* nombre)
{
    if (pedida != nullptr && pedida->sirve) {
        std::optional<std::string> bytes = pedida->sirve(nombre);
        if (!bytes)
            return nullptr;
        servidos.push_back(std::move(*bytes));
        return archivoSobre(servidos.back());
    }
    // A name is looked up as the program looks it up from that folder.
    const std::string desde = pedida != nullptr ? pedida->carpeta : carpeta().ruta;
    const bool relativo = nombre[0] != '/' && !desde.empty();
    return abreNombradoEnArchivo(relativo ? (desde + "/" + nombre).c_str() : nombre);
}

void niegaReserva(long cual) { negada = cual; }

long reservasPedidas() { return cuentaReservas; }

int ejecuta(const std::function<void()>& f) { return corre(f, descarte()); }

int ejecutaCapturando(const std::function<void()>& f, std::string& salida)
{
    // In memory too: the dialogue flushes before every answer it reads.
    EscrituraEnMemoria captura;
    if (captura.archivo() == nullptr)
        std::abort();
    const int estado = corre(f, captura.archivo());
    salida = captura.cierra();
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

int ejecutaTecleado(const std::string& tecleado, std::string* salida)
{
    std::FILE* entrada = archivoSobre(tecleado);
    fijaEntrada(entrada);
    carpeta(); // made before the run, which may end at any point
    const auto sesionEntera = [] { terminaProceso(sesion()); };
    const int estado = salida != nullptr ? ejecutaCapturando(sesionEntera, *salida) : ejecuta(sesionEntera);
    fijaEntrada(nullptr);
    std::fclose(entrada);
    if (estado != ESTADO_BIEN && estado != ESTADO_FALLO)
        __builtin_trap(); // a session ends well or fails: its output is never lost here
    return estado;
}

namespace {

// A Peticion's session run with its listener, its input and its data files
// given back on every path.
int ejecutaPedida(const Peticion& peticion, Oyente& oyente, std::string* salida)
{
    std::FILE* entrada = archivoSobre(peticion.respuestas);
    struct Pedida {
        std::FILE* entrada;
        ~Pedida()
        {
            pedida = nullptr;
            fijaOyente(nullptr);
            fijaEntrada(nullptr);
            std::fclose(entrada);
            servidos.clear(); // the session closed its data files, on every path
        }
    } enCurso{entrada};
    fijaEntrada(entrada);
    fijaOyente(&oyente);
    pedida = &peticion;
    const auto sesionEntera = [] { terminaProceso(sesion()); };
    return salida != nullptr ? ejecutaCapturando(sesionEntera, *salida) : ejecuta(sesionEntera);
}

} // namespace

Ejecucion ejecutaAnotando(const Peticion& peticion)
{
    Anotador anotador;
    Ejecucion hecha;
    hecha.estado = ejecutaPedida(peticion, anotador, &hecha.salida);
    hecha.sucesos = std::move(anotador.sucesos);
    return hecha;
}

int ejecutaOyendo(const Peticion& peticion, Oyente& oyente) { return ejecutaPedida(peticion, oyente, nullptr); }
