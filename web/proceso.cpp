// The page's own end of run and data file. Its history and its replays
// need to hear how a run ended, also where it ends below the dialogue (the
// end of the answers, an overflow, no memory), as the runner of the
// companion commands tells it. The data file is the page's (Module.archivo),
// which keeps the working folder, so that the program needs no file system
// of emscripten (a third of the page's size); and a replay for the grader
// is served the exercise's data file whatever name its session types.
#include "services/proceso.h"

#include "dialogue/sucesos.h"
#include "services/salida.h"
#include "web/memoria.h"
#include "web/repeticion.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// The bytes of the folder's file of that name, into a string of their size.
EM_JS(int, largoDelArchivo, (const char* nombre), {
    const bytes = Module.archivo(UTF8ToString(nombre));
    return bytes ? bytes.length : -1;
});

EM_JS(void, copiaArchivo, (const char* nombre, char* destino), {
    HEAPU8.set(Module.archivo(UTF8ToString(nombre)), destino);
});

namespace {

const std::string* servido = nullptr;
std::optional<std::string> (*servidor)(const std::string&) = nullptr;

void cuentaFinFatal(int estado, Causa causa)
{
    switch (causa) {
    case Causa::sesion:
        return;
    case Causa::finDeEntrada:
        cuenta::fin(Fin::finDeEntrada, estado);
        return;
    case Causa::sinMemoria:
        cuenta::fin(Fin::sinMemoria, estado);
        return;
    case Causa::desbordamiento:
        cuenta::fin(Fin::desbordamiento, estado);
        return;
    }
}

} // namespace

void sirveSiempre(const std::string* datos) { servido = datos; }

void sirveCon(std::optional<std::string> (*s)(const std::string& nombre)) { servidor = s; }

void terminaProceso(int estado, Causa causa)
{
    cuentaFinFatal(estado, causa);
    if (const int error = cierraSalida(); error != 0) {
        std::fprintf(stderr, "opfilas: error al escribir la salida: %s\n", std::strerror(error));
        estado = ESTADO_SALIDA_PERDIDA;
    }
    terminaEncargo();
    std::exit(estado);
}

void* reservaMemoria(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void* reservaTemporal(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void liberaTemporal(void* bloque) { std::free(bloque); }

std::FILE* abreArchivoDeDatos(const char* nombre)
{
    if (servido != nullptr)
        return leeBytes(*servido);
    if (servidor != nullptr) {
        std::optional<std::string> bytes = servidor(nombre);
        return bytes ? leeBytes(std::move(*bytes)) : nullptr;
    }
    const int largo = largoDelArchivo(nombre);
    if (largo < 0)
        return nullptr;
    std::string bytes(static_cast<std::size_t>(largo), '\0');
    if (largo > 0)
        copiaArchivo(nombre, bytes.data());
    return leeBytes(std::move(bytes));
}
