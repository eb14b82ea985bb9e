// opfilas-ejercicio: row-reduction exercises that reduce cleanly by hand,
// one for each student, with the teacher's reference solution replayed by
// the program itself.
#include "generator/escritura.h"
#include "generator/programa.h"
#include "services/plataforma.h"
#include "services/salida.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <variant>
#include <vector>

using namespace generador;

namespace {

// A seed for a run that gave none: it is written down in the exercises, so
// the run can still be repeated.
std::uint64_t semillaAlAzar()
{
    auto semilla = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device dispositivo;
        semilla ^= (static_cast<std::uint64_t>(dispositivo()) << 32) ^ dispositivo();
    } catch (const std::exception&) {
        // The clock alone, then.
    }
    return semilla;
}

int falla(const std::string& mensaje, int estado)
{
    std::fprintf(stderr, "opfilas-ejercicio: %s\n", mensaje.c_str());
    return estado;
}

// Standard output checked at the end: a help text or a summary that was
// lost is not a run that ended well.
int termina(const std::string& texto)
{
    escribeBytes(texto.data(), texto.size());
    if (cierraSalida() != 0)
        return falla("no se pudo escribir la salida", 1);
    return 0;
}

int genera(const Pedido& p)
{
    if (const std::string no = carpetaRechazada(p.carpeta); !no.empty())
        return falla(no, 2);
    const ProgramaEnMemoria programa;
    const Generacion g = generaEjercicios(p, programa);
    if (!g.error.empty())
        return falla(g.error, g.estado);
    if (const std::string no = escribe(p.carpeta, archivosDe(p, g.ejercicios, programa)); !no.empty())
        return falla(no, 1);
    const std::string cuantos = p.cantidad > 0 ? std::to_string(p.cantidad) + " ejercicios escritos" : "Ejercicio escrito";
    return termina(cuantos + " en " + p.carpeta + " (semilla " + std::to_string(p.semilla) + ").\n");
}

} // namespace

int main(int argc, char** argv)
{
    entradaYSalidaBinarias();
    consolaEnUtf8();
    const Lectura lectura = leePedido(argumentosEnUtf8(argc, argv), semillaAlAzar());
    if (std::holds_alternative<Ayuda>(lectura))
        return termina(TEXTO_AYUDA);
    if (std::holds_alternative<Version>(lectura))
        return termina("opfilas-ejercicio " OPFILAS_VERSION " (generador " + std::to_string(VERSION_GENERADOR) + ")\n");
    if (const auto* error = std::get_if<Error>(&lectura))
        return falla(error->mensaje, 2);
    return genera(std::get<Pedido>(lectura));
}
