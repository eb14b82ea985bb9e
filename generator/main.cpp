// opfilas-ejercicio: row-reduction exercises that reduce cleanly by hand,
// one for each student, with the teacher's reference solution replayed by
// the program itself.
#include "generator/hoja.h"
#include "generator/programa.h"
#include "generator/textos.h"
#include "services/escritura.h"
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

int falla(const std::string& mensaje, int estado) { return comandos::falla(comando(), mensaje, estado); }

int genera(Pedido p)
{
    if (!p.hoja.empty())
        if (const std::string no = leeLaHoja(p); !no.empty())
            return falla(no, 2);
    if (const std::string no = carpetaRechazada(p.carpeta); !no.empty())
        return falla(no, 2);
    const ProgramaEnMemoria programa;
    const Generacion g = generaEjercicios(p, programa);
    if (!g.error.empty())
        return falla(g.error, g.estado);
    if (const std::string no = escribeArchivos(p.carpeta, archivosDe(p, g.ejercicios, programa)); !no.empty())
        return falla(no, 1);
    const std::string cuantos = !p.participantes.empty() ? std::to_string(p.cantidad) + " ejercicios escritos, uno por participante de la hoja,"
                                : p.cantidad > 0             ? std::to_string(p.cantidad) + " ejercicios escritos"
                                                             : "Ejercicio escrito";
    const std::string resumen = cuantos + " en " + p.carpeta + " (semilla " + std::to_string(p.semilla) + ").\n";
    escribeBytes(resumen.data(), resumen.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    entradaYSalidaBinarias();
    consolaEnUtf8();
    return comandos::ejecuta(comando(), argumentosEnUtf8(argc, argv), [](const comandos::Argumentos& a) {
        const Lectura lectura = pedidoDe(a, semillaAlAzar());
        if (const auto* error = std::get_if<Error>(&lectura))
            return comandos::rechaza(comando(), error->mensaje);
        return genera(std::get<Pedido>(lectura));
    });
}
