#include "services/proceso.h"

#include "services/plataforma.h"
#include "services/salida.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void terminaProceso(int estado, Causa)
{
    // Asked first: closing the output may close the console's handle.
    const bool espera = enConsolaPropia();
    // A transcript that lost bytes must not pass for a whole one.
    if (const int error = cierraSalida(); error != 0) {
        std::fprintf(stderr, "opfilas: error al escribir la salida: %s\n", std::strerror(error));
        estado = ESTADO_SALIDA_PERDIDA;
    }
    // Answers kept in part would replay to another session.
    if (const int error = cierraGrabacion(); error != 0) {
        std::fprintf(stderr, "opfilas: error al escribir las respuestas grabadas: %s\n", std::strerror(error));
        estado = ESTADO_SALIDA_PERDIDA;
    }
    // A window opened for the program alone would close with it, result
    // unread; everything is on the screen by now.
    if (espera)
        esperaIntro();
    std::exit(estado);
}

// malloc(0) may give nullptr, which would read as "no storage".
void* reservaMemoria(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void* reservaTemporal(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void liberaTemporal(void* bloque) { std::free(bloque); }

// By the name as the user wrote it, whatever its characters.
std::FILE* abreArchivoDeDatos(const char* nombre) { return abreParaLeer(nombre); }
