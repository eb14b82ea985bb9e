// opfilas-solucion: replays a session from its answers file and prints its
// worked solution.
#include "runner/ejecutor.h"
#include "services/plataforma.h"
#include "services/salida.h"
#include "solution/cadena.h"
#include "solution/orden.h"
#include "runner/respuestas.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

using namespace solucion;

namespace {

// The usual causes in Spanish; the system's words for the rest.
std::string causa(int error)
{
    switch (error) {
    case ENOENT:
        return "no existe";
    case EACCES:
        return "no hay permiso para leerlo";
    case EISDIR:
        return "es una carpeta";
    default:
        return std::strerror(error);
    }
}

int falla(const std::string& mensaje) { return comandos::falla(comando(), mensaje, comandos::USO_ERRONEO); }

// The whole of a file just opened, or its first limite bytes and one more
// (closed after, unless it is standard input); or nothing with errno's cause.
std::optional<std::string> leeEntero(std::FILE* f, int& error, std::size_t limite = SIZE_MAX - 1)
{
    if (f == nullptr) {
        error = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    std::string bytes;
    char bloque[65536];
    std::size_t leidos;
    while (bytes.size() <= limite && (leidos = std::fread(bloque, 1, sizeof bloque, f)) > 0)
        bytes.append(bloque, leidos);
    error = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
    if (f != stdin)
        std::fclose(f);
    return error == 0 ? std::optional<std::string>(bytes) : std::nullopt;
}

// The answers file named on the command line, in UTF-8 ("-": standard input).
std::optional<std::string> leeRespuestas(const std::string& ruta, int& error)
{
    errno = 0;
    // More than any session: the reader refuses it without the rest.
    return leeEntero(ruta == "-" ? stdin : abreEnUtf8(ruta.c_str(), "rb"), error, TAMANO_MAXIMO_RESPUESTAS);
}

// The data file named in the answers, opened as the program opens it when
// they are replayed from a file.
std::optional<std::string> leeDatos(const std::string& nombre, int& error)
{
    errno = 0;
    return leeEntero(abreNombradoEnArchivo(nombre.c_str()), error);
}

// The data file a session asked for, looked up as the program looks it up
// (from the current folder), and what became of it.
struct ArchivoDeDatos {
    std::string nombre;
    int error = 0;
};

// Why a session that never had its matrix cannot be shown.
std::string sinMatriz(Fin fin, const ArchivoDeDatos& datos)
{
    if (fin == Fin::archivoRechazado && datos.error == ENOENT)
        return "no se encuentra el archivo de datos «" + datos.nombre + "» en la carpeta actual";
    if (fin == Fin::archivoRechazado && datos.error != 0)
        return "no se puede leer el archivo de datos «" + datos.nombre + "»: " + causa(datos.error);
    if (fin == Fin::archivoRechazado)
        return "el archivo de datos «" + datos.nombre + "» no tiene una matriz válida";
    if (fin == Fin::dimensionCero)
        return "la sesión no tiene matriz: se tecleó 0 como número de filas o de columnas";
    if (fin == Fin::sinMemoria)
        return "no hay memoria para la matriz de la sesión";
    return "las respuestas se acaban antes de que la matriz de la sesión esté entera";
}

std::string escrita(Cadena cadena, const Orden& orden)
{
    switch (orden.formato) {
    case Formato::latex:
        return solucionEnLatex(std::move(cadena), orden.opciones);
    case Formato::markdown:
        return solucionEnMarkdown(std::move(cadena), orden.opciones);
    case Formato::texto:
        return solucionEnTexto(std::move(cadena), orden.opciones);
    case Formato::html:
        return solucionEnHtml(std::move(cadena), orden.opciones);
    }
    return "";
}

std::string demasiadoLarga(const Encadenado& encadenado)
{
    const Matriz& inicial = encadenado.inicial();
    return "la sesión es demasiado larga para escribir su solución: " + std::to_string(encadenado.largo()) +
           " pasos sobre una matriz de " + std::to_string(inicial.m) + " x " + std::to_string(inicial.n) + " (a lo más " +
           std::to_string(encadenado.maximo()) + ")";
}

int resuelve(const Orden& orden)
{
    int error = 0;
    const std::optional<std::string> bytes = leeRespuestas(orden.respuestas, error);
    if (!bytes)
        return falla("no se puede leer el archivo de respuestas «" + orden.respuestas + "»: " + causa(error));
    const Respuestas respuestas = textoDeRespuestas(*bytes);
    if (!respuestas.error.empty())
        return falla("el archivo de respuestas «" + orden.respuestas + "» no se puede reproducir: " + respuestas.error);

    Peticion peticion;
    peticion.respuestas = respuestas.texto;
    ArchivoDeDatos datos;
    peticion.sirve = [&datos](const std::string& nombre) {
        datos = {nombre, 0};
        return leeDatos(nombre, datos.error);
    };
    // Only the chain that stands is kept, not every step nor the transcript.
    Encadenado encadenado(PASOS_MAXIMOS, ENTRADAS_MAXIMAS);
    ejecutaOyendo(peticion, encadenado);
    const Fin fin = encadenado.comoAcabo();
    const std::string larga = encadenado.demasiadoLarga() ? demasiadoLarga(encadenado) : "";
    Cadena cadena = std::move(encadenado).cadena();
    if (!cadena.empezada)
        return falla(sinMatriz(fin, datos));
    if (orden.opciones.sistema && cadena.inicial.n < 2)
        return falla("--sistema pide la matriz ampliada de un sistema: la de la sesión tiene una sola columna");
    if (orden.opciones.barra >= cadena.inicial.n)
        return falla("--barra " + std::to_string(orden.opciones.barra) + " no deja columnas antes de la barra: la matriz tiene " +
                     std::to_string(cadena.inicial.n));
    if (!larga.empty())
        return falla(larga);
    if (orden.formato == Formato::latex && !cabeEnLatex(cadena))
        return falla("una matriz de " + std::to_string(cadena.inicial.m) + " x " + std::to_string(cadena.inicial.n) +
                     " no cabe en una página de LaTeX (a lo más " + std::to_string(LADO_MAXIMO_LATEX) + " filas y " +
                     std::to_string(LADO_MAXIMO_LATEX) + " columnas); pruebe --formato texto");
    const std::string texto = escrita(std::move(cadena), orden);
    escribeBytes(texto.data(), texto.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    entradaYSalidaBinarias();
    consolaEnUtf8();
    return comandos::ejecuta(comando(), argumentosEnUtf8(argc, argv), [](const comandos::Argumentos& a) {
        const Orden orden = ordenDe(a);
        return orden.error.empty() ? resuelve(orden) : comandos::rechaza(comando(), orden.error);
    });
}
