/*
 * Carries a command from its argument list to an exit status. ejecuta reads the arguments and
 * takes one of four paths: refusal, usage, version or the work. The last three end in cierra, so a
 * failed write overrides the status the path had earned.
 */
#include "comandos/orden.h"

#include "comandos/uso.h"
#include "services/salida.h"
#include "services/utf8.h"

#include <cstdio>
#include <cstring>

namespace comandos {

std::string usoDe(const Comando& c) { return c.antes + opcionesEnUso(c.opciones) + c.despues; }

void avisa(const Comando& c, const std::string& mensaje)
{
    // What was typed may hold anything; the terminal gets one legible line.
    std::fprintf(stderr, "%s: %s\n", c.nombre.c_str(), legible(mensaje, "?").c_str());
}

int falla(const Comando& c, const std::string& mensaje, int estado)
{
    avisa(c, mensaje);
    return estado;
}

int rechaza(const Comando& c, const std::string& mensaje) { return falla(c, mensaje + "; pruebe --help", USO_ERRONEO); }

int cierra(const Comando& c, int estado)
{
    if (const int error = cierraSalida(); error != 0)
        return falla(c, std::string("error al escribir la salida: ") + std::strerror(error), USO_ERRONEO);
    return estado;
}

namespace {

int escribe(const Comando& c, const std::string& texto)
{
    escribeBytes(texto.data(), texto.size());
    return cierra(c, 0);
}

} // namespace

int ejecuta(const Comando& c, const std::vector<std::string>& argumentos,
            const std::function<int(const Argumentos&)>& trabajo)
{
    const Argumentos a = leeArgumentos(c.opciones, argumentos);
    // Tested before the other two, so a line that holds an error is refused even if --help is on
    // it too.
    if (!a.error.empty())
        return rechaza(c, a.error);
    if (a.ayuda)
        return escribe(c, usoDe(c));
    if (a.version)
        return escribe(c, c.version);
    return cierra(c, trabajo(a));
}

} // namespace comandos
