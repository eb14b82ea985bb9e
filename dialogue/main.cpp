/*
 * Starts the interactive session, directly when there are no arguments, else through
 * comandos::ejecuta, which answers --help and --version itself and calls grabada for the rest.
 * grabada checks the file name, opens the file, hands it to fijaGrabacion and only then runs
 * sesion. Both ways into the session end in terminaProceso with its status, so they do not come
 * back to ejecuta's closing check.
 */
#include "comandos/orden.h"
#include "dialogue/sesion.h"

#include "services/plataforma.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool hayNombre(const std::string& nombre) { return !nombre.empty(); }

// The commands beside the program, and where its manual is on this system.
std::string despuesDeLasOpciones()
{
    std::string texto = "\n"
                        "Junto al programa:\n"
                        "  opfilas-solucion   la solución escrita de una sesión, de sus respuestas\n"
                        "  opfilas-ejercicio  ejercicios para resolver a mano, uno por estudiante\n"
                        "  opfilas-corrige    corrige las respuestas de un ejercicio o de una clase\n"
                        "\n";
    texto += dondeEstaElManual();
    return texto;
}

const comandos::Comando& comando()
{
    using namespace comandos;
    static const Comando c{
        "opfilas", "opfilas " OPFILAS_VERSION "\n",
        "Uso: opfilas [--graba ARCHIVO]\n"
        "\n"
        "Operaciones elementales de fila con matrices de enteros y racionales, en\n"
        "aritmética exacta: el programa pide la matriz (por teclado o de un archivo de\n"
        "datos) y, en su menú, las operaciones de fila que le hace, paso a paso.\n"
        "\n"
        "Opciones:\n",
        despuesDeLasOpciones(),
        {texto("--graba", "ARCHIVO", "escribe también en ARCHIVO cada línea que lee la sesión, tal\n"
                                    "como la lee: sus respuestas, para entregarlas o repetirla\n"
                                    "con opfilas < ARCHIVO",
               hayNombre, "el nombre de un archivo")}};
    return c;
}

// Nothing but --graba and its file: a session, whose bytes keep the console
// as it always was.
bool esSesion(const comandos::Argumentos& a)
{
    return a.error.empty() && !a.ayuda && !a.version && a.posicionales.empty() && comandos::dada(a, "--graba");
}

// The session, every line it reads kept in the file as well.
int grabada(const comandos::Argumentos& a)
{
    // ejecuta has already dealt with errors, --help and --version, so what fails here is a
    // positional argument or a missing --graba. With neither, as in "opfilas --", the message
    // names the bare separator.
    if (!esSesion(a))
        return comandos::rechaza(comando(), a.posicionales.empty() ? "sobra «--»" : "sobra «" + a.posicionales[0] + "»");
    const std::string nombre = comandos::textoDe(a, "--graba");
    // Must come before the opening: mode "wb" empties an existing file, so naming the session's
    // own input would destroy the answers before they were read.
    if (esEntradaOSalida(nombre.c_str()))
        return comandos::falla(comando(), "«" + nombre + "» es la entrada o la salida de la sesión: grábela en otro archivo",
                               ESTADO_SALIDA_PERDIDA);
    // Cleared so that an opening that fails without setting errno is reported as EIO and not with
    // a stale code.
    errno = 0;
    std::FILE* archivo = abreEnUtf8(nombre.c_str(), "wb");
    // Told before the session, not after the student has typed it all.
    if (archivo == nullptr)
        return comandos::falla(comando(), "no se puede escribir «" + nombre + "»: " + std::strerror(errno != 0 ? errno : EIO),
                               ESTADO_SALIDA_PERDIDA);
    fijaGrabacion(archivo);
    terminaProceso(sesion());
}

} // namespace

int main(int argc, char** argv)
{
    entradaYSalidaBinarias();
    if (argc <= 1)
        terminaProceso(sesion());
    const std::vector<std::string> argumentos = argumentosEnUtf8(argc, argv);
    // The arguments are parsed here only to choose the console mode, which has to be set before
    // ejecuta prints any help or refusal; ejecuta parses them again.
    if (!esSesion(comandos::leeArgumentos(comando().opciones, argumentos)))
        consolaEnUtf8();
    return comandos::ejecuta(comando(), argumentos, grabada);
}
