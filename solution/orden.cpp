/*
 * Declares the command line of opfilas-solucion and turns its parsed arguments into an Orden.
 * hazComando builds the table of options with their ranges and checks, and ordenDe relies on those
 * checks when it converts the values. What the table cannot express, such as the number of files
 * or two options that contradict each other, ordenDe reports in Orden::error, so a caller must
 * look at that field before using the rest.
 */
#include "solution/orden.h"

#include <cstddef>
#include <string>
#include <vector>

namespace solucion {

namespace {

// The help of --letra states this limit in words, so the two must change together.
const std::size_t LETRA_MAXIMA = 8;

// Plain ASCII ranges, independent of the locale: the bytes of an accented letter are refused, as
// Opciones requires of the notation's letter.
bool esLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool esNombreDeFila(const std::string& valor)
{
    if (valor.empty() || valor.size() > LETRA_MAXIMA)
        return false;
    for (char c : valor)
        if (!esLetra(c))
            return false;
    return true;
}

// Taken from METAS, so a goal added there becomes a choice of --meta without a change here.
std::vector<std::string> nombresDeMetas()
{
    std::vector<std::string> nombres;
    for (const Meta meta : METAS)
        nombres.push_back(nombreDeMeta(meta));
    return nombres;
}

// The names of the options are repeated as literals in ordenDe, so renaming one means changing
// both. The first help text ends with the heading of the options and the second begins with a
// blank line, because the list of options goes between them.
comandos::Comando hazComando()
{
    using namespace comandos;
    return {"opfilas-solucion", "opfilas-solucion " OPFILAS_VERSION "\n",
            "Uso: opfilas-solucion [OPCIONES] RESPUESTAS\n"
            "\n"
            "Reproduce la sesión de opfilas guardada en el archivo RESPUESTAS (una\n"
            "respuesta por línea) y escribe en la salida estándar su solución: la cadena\n"
            "de matrices, con cada operación sobre su flecha. El archivo de datos que\n"
            "nombra la sesión se busca en la carpeta actual, como hace opfilas. Con -\n"
            "como RESPUESTAS, las respuestas se leen de la entrada estándar.\n"
            "\n"
            "Opciones:\n",
            "\n"
            "Estado de salida: 0 si la sesión se reprodujo; 2 si la orden está mal\n"
            "escrita, si el archivo de respuestas no se puede leer o si la sesión no\n"
            "llega a tener su matriz (por ejemplo, porque falta su archivo de datos).\n"
            "\n"
            "Ejemplo:\n"
            "  opfilas-solucion respuestas.txt > solucion.tex && pdflatex solucion.tex\n",
            {
                eleccion("--formato", "F", {"latex", "markdown", "texto", "html"},
                         "latex (por omisión): un documento para pdflatex;\n"
                         "markdown: para aplicaciones de notas; texto: texto plano;\n"
                         "html: una página para cualquier navegador, también de móvil"),
                entero("--barra", "K", 1, 100000, "la barra de una matriz ampliada, antes de sus últimas K columnas"),
                bandera("--agrupa", "en una sola flecha, las sumas seguidas que anulan una columna\n"
                                    "con la misma fila"),
                bandera("--sistema", "la matriz es la ampliada de un sistema (con la barra antes de\n"
                                     "su última columna): la solución termina con lo que dice"),
                eleccion("--meta", "META", nombresDeMetas(),
                         "la meta: " + listaDeMetas() + ";\n"
                         "el título la nombra y la solución dice si la sesión la alcanzó"),
                texto("--letra", "R", "las filas se llaman R₁, R₂, ... en vez de F₁, F₂, ...", esNombreDeFila,
                      "una letra, o hasta 8, sin acentos (por ejemplo R)"),
            }};
}

// Any name not matched here becomes latex, so a format added to the choices of --formato needs its
// own branch too, or it would silently produce LaTeX.
Formato formatoDe(const std::string& nombre)
{
    return nombre == "markdown" ? Formato::markdown
           : nombre == "texto"  ? Formato::texto
           : nombre == "html"   ? Formato::html
                                : Formato::latex;
}

} // namespace

const comandos::Comando& comando()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const comandos::Comando c = hazComando();
    return c;
}

Orden ordenDe(const comandos::Argumentos& a)
{
    Orden orden;
    orden.formato = formatoDe(comandos::textoDe(a, "--formato", "latex"));
    // The default makes a round trip through an unsigned type, which is harmless as it is 0. The
    // table limits a given value to 1 to 100000, so it fits an int.
    orden.opciones.barra = static_cast<int>(comandos::enteroDe(a, "--barra", static_cast<std::uint64_t>(orden.opciones.barra)));
    orden.opciones.agrupa = comandos::dada(a, "--agrupa");
    orden.opciones.sistema = comandos::dada(a, "--sistema");
    // Without --meta the optional stays empty, which later leaves the goal out of both title and
    // sentences.
    if (comandos::dada(a, "--meta"))
        orden.opciones.meta = metaDeNombre(comandos::textoDe(a, "--meta", ""));
    // 0 can only mean that --barra was not given, since its range starts at 1. A system then gets
    // its bar before the last column; an explicit value is kept for the check below.
    if (orden.opciones.sistema && orden.opciones.barra == 0)
        orden.opciones.barra = 1;
    orden.opciones.notacion.letra = comandos::textoDe(a, "--letra", orden.opciones.notacion.letra);
    if (a.posicionales.empty())
        orden.error = "falta el archivo de respuestas";
    else if (a.posicionales.size() > 1)
        orden.error = "sobra «" + a.posicionales[1] + "»: se reproduce un solo archivo de respuestas";
    else
        orden.respuestas = a.posicionales[0];
    // An error about the answers file takes precedence. --sistema --barra 1 is accepted as
    // redundant, while --sistema --barra 3 is refused, because a system has a single column of
    // constants.
    if (orden.error.empty() && orden.opciones.sistema && orden.opciones.barra != 1)
        orden.error = "--sistema pone la barra antes de la última columna: sobra --barra " + std::to_string(orden.opciones.barra);
    return orden;
}

} // namespace solucion
