/*
 * Turns the command line into a checked Pedido, and a Pedido back into a command line. pedidoDe
 * reads every field first and then checks them in order, each later check relying on the earlier
 * ones having passed; the first failure is the one reported. The rank's range depends on type and
 * size, and the goal is judged last of the three because it needs the final rank. When a sheet is
 * named, cantidad stays 0 until poneParticipantes fills it in from the participants. The two name
 * tables serve the option choices and their parsing alike.
 */
#include "generator/pedido.h"

#include "generator/version.h"

#include <algorithm>
#include <array>
#include <optional>

namespace generador {

namespace {

// Built from METAS, so a goal added there becomes a choice of --objetivo by itself. ordenDe writes
// goals with the same nombreDeMeta, which keeps its output readable by pedidoDe.
const std::array<std::pair<const char*, Meta>, METAS.size()> OBJETIVOS = [] {
    std::array<std::pair<const char*, Meta>, METAS.size()> nombres;
    for (std::size_t k = 0; k < METAS.size(); ++k)
        nombres[k] = {nombreDeMeta(METAS[k]), METAS[k]};
    return nombres;
}();

// A new Tipo needs a row here, with the size raised to match, and a case in rangosDe. Without the
// row it could not be chosen, and nombreDe would give "" for it.
const std::array<std::pair<const char*, Tipo>, 5> TIPOS{{
    {"matriz", Tipo::matriz},
    {"sistema-determinado", Tipo::sistemaDeterminado},
    {"sistema-indeterminado", Tipo::sistemaIndeterminado},
    {"sistema-incompatible", Tipo::sistemaIncompatible},
    {"inversa", Tipo::inversa},
}};

template <typename T, std::size_t K>
std::vector<std::string> nombres(const std::array<std::pair<const char*, T>, K>& tabla)
{
    std::vector<std::string> lista;
    for (const auto& [texto, valor] : tabla)
        lista.push_back(texto);
    return lista;
}

// A name that is not in the table, the empty one included, gives omision without any error.
template <typename T, std::size_t K>
T deNombre(const std::string& nombre, const std::array<std::pair<const char*, T>, K>& tabla, T omision)
{
    for (const auto& [texto, valor] : tabla)
        if (nombre == texto)
            return valor;
    return omision;
}

// Each range here binds one option alone; rules that join several are in pedidoDe and
// compruebaElTipo. The defaults told in the help (9, 99, 12) are set in pedidoDe, so the two must
// change together. The tops of 999 and 32 are the N and D of the overflow bound there: 999^2 x
// 32^2 = 1,021,953,024, and raising either means working it out again.
comandos::Comando hazComando()
{
    using namespace comandos;
    return {"opfilas-ejercicio",
            versionEscrita() + "\n",
            "Uso: opfilas-ejercicio --filas M --columnas N [opciones] CARPETA\n"
            "\n"
            "Escribe en CARPETA ejercicios de operaciones elementales de fila para opfilas,\n"
            "hechos para resolverse a mano sin fracciones feas: alumno/ (el enunciado y el\n"
            "archivo de datos) y docente/ (las respuestas de una solución, su transcripción\n"
            "y la orden que corrige).\n"
            "\n"
            "Opciones:\n",
            "\n"
            "CARPETA no debe existir o debe estar vacía. Estado de salida: 0 si los\n"
            "ejercicios quedaron escritos; 1 si no se pudieron escribir; 2 si las opciones\n"
            "no son válidas o no hay matriz que las cumpla (y entonces no se escribe nada).\n",
            {
                entero("--filas", "M", 1, 20, "filas de la matriz, de 1 a 20"),
                entero("--columnas", "N", 1, 20, "columnas, de 1 a 20 (en un sistema, con la de los\n"
                                                 "términos independientes; en la inversa, las de A)"),
                entero("--rango", "R", 0, 20, "rango de la matriz (de los coeficientes, en un sistema);\n"
                                              "por omisión, el mayor que admite el tipo"),
                eleccion("--objetivo", "O", nombres(OBJETIVOS), "reducida (por omisión), escalonada, triangular o\n"
                                                              "identidad"),
                eleccion("--tipo", "T", nombres(TIPOS), "matriz (por omisión), sistema-determinado,\n"
                                                        "sistema-indeterminado, sistema-incompatible o inversa"),
                entero("--semilla", "S", 0, UINT64_MAX, "la misma semilla da los mismos ejercicios (por omisión,\n"
                                                        "una al azar, anotada en docente/ficha.txt)"),
                entero("--cantidad", "K", 1, 999, "K ejercicios distintos, de 1 a 999, en\n"
                                                  "CARPETA/ejercicio-01/..., con la clave de todos\n"
                                                  "en CARPETA/clave.csv"),
                texto("--hoja", "HOJA", "un ejercicio para cada participante de la hoja de\n"
                                        "calificaciones que exportó Moodle o Canvas, en\n"
                                        "CARPETA/ejercicio-NÚMERO/ (su número en la hoja), con\n"
                                        "el número y el nombre de cada uno en clave.csv"),
                entero("--max-elemento", "E", 1, 99, "elementos de la matriz de -E a E, de 1 a 99 (9)"),
                entero("--max-numerador", "X", 1, 999, "mayor numerador a lo largo de la solución, de 1\n"
                                                   "a 999 (99)"),
                entero("--max-denominador", "Y", 1, 32, "mayor denominador a lo largo de la solución, de\n"
                                                  "1 a 32 (12)"),
            }};
}

// The first thing wrong with the request, kept.
struct Lector {
    comandos::Argumentos argumentos;
    std::optional<Error> error;

    // Later calls change nothing, so a check may run after a failure without hiding its cause.
    void falla(const std::string& mensaje)
    {
        if (!error)
            error = Error{mensaje};
    }

    // The options read through here go up to 999 at most, so the narrowing to int loses nothing.
    // The seed spans 64 bits and is read without this helper.
    int entero(const std::string& opcion, int omision) const
    {
        return static_cast<int>(comandos::enteroDe(argumentos, opcion, static_cast<std::uint64_t>(omision)));
    }
};

std::string dimensiones(int m, int n) { return std::to_string(m) + " x " + std::to_string(n); }

// The rank the type allows, from desde to hasta (the default); a message
// when the type cannot be had at this size.
struct Rangos {
    // They mean something only while imposible is empty; otherwise both are 0.
    int desde, hasta;
    std::string imposible;
};

// k is the number of unknowns, the last column being the right-hand side, so it matters only to
// the systems. Callers must have made sure that a system has at least 2 columns.
Rangos rangosDe(const Pedido& p)
{
    const int m = p.filas, n = p.columnas, k = n - 1;
    const std::string incognitas = std::to_string(k) + (k == 1 ? " incógnita" : " incógnitas");
    switch (p.tipo) {
    case Tipo::matriz:
        return {1, std::min(m, n), ""};
    case Tipo::inversa:
        if (m != n)
            return {0, 0, "con --tipo inversa, --filas y --columnas dan el tamaño de A, que es cuadrada"};
        return {n, n, ""};
    case Tipo::sistemaDeterminado:
        // A single solution needs a pivot in each unknown's column, hence rank k exactly and no
        // fewer than k rows. Rows beyond k are allowed: 4 x 3 has k = 2 and rank 2.
        if (m < k)
            return {0, 0, "un sistema determinado de " + incognitas + " necesita al menos " + std::to_string(k) + " filas"};
        return {k, k, ""};
    case Tipo::sistemaIndeterminado:
        if (k < 2)
            return {0, 0, "un sistema indeterminado necesita al menos 2 incógnitas (3 columnas)"};
        // At least one unknown must stay free, so the rank stops at k - 1: a 3 x 4 system has k =
        // 3 and takes ranks 1 to 2.
        return {1, std::min(m, k - 1), ""};
    case Tipo::sistemaIncompatible:
        if (m < 2)
            return {0, 0, "un sistema incompatible necesita al menos 2 filas"};
        // One row has to be left over to say 0 = c with c non-zero, so the coefficients' rank
        // stops at m - 1: a 3 x 4 system takes 1 to 2, and a 4 x 3 one, with k = 2, also 1 to 2.
        return {1, std::min(m - 1, k), ""};
    }
    return {0, 0, ""};
}

// What the goal asks of the type and the size.
std::string objetivoImposible(const Pedido& p)
{
    if (p.tipo == Tipo::inversa && p.objetivo != Meta::reducida)
        return "con --tipo inversa el objetivo es reducida: [A | I] se lleva a [I | inversa de A]";
    if (esSistema(p.tipo) && p.objetivo == Meta::identidad)
        return "el objetivo de un sistema es reducida, escalonada o triangular, no identidad";
    // Reads p.rango, so the rank must be settled before this runs. A 3 x 3 matrix passes with rank
    // 3 and is refused with rank 2.
    if (p.objetivo == Meta::identidad && (p.filas != p.columnas || p.rango != p.filas))
        return "el objetivo identidad pide una matriz cuadrada de rango completo, no de " +
               dimensiones(p.filas, p.columnas) + " y rango " + std::to_string(p.rango);
    // A single row is in echelon form whatever it holds. The goal reducida stays open to it, since
    // its leading entry may still have to be scaled to 1.
    if ((p.objetivo == Meta::escalonada || p.objetivo == Meta::triangular) && p.filas == 1)
        return std::string("una matriz de una fila ya es ") + nombreDeMeta(p.objetivo) + ": no hay ejercicio";
    return "";
}

void compruebaElTipo(Lector& l, Pedido& p)
{
    // Comes before rangosDe: with one column k would be 0, and a determined system would be
    // offered rank 0 as its only choice.
    if (esSistema(p.tipo) && p.columnas < 2) {
        l.falla("un sistema necesita al menos 2 columnas: las incógnitas y la de los términos independientes");
        return;
    }
    const Rangos r = rangosDe(p);
    if (!r.imposible.empty()) {
        l.falla(r.imposible);
        return;
    }
    // The default is the top of the range, so leaving out --rango cannot fail the check that
    // follows.
    p.rango = l.entero("--rango", r.hasta);
    if (p.rango < r.desde || p.rango > r.hasta) {
        const std::string de = esSistema(p.tipo)          ? "el rango de los coeficientes de este sistema (" +
                                                                   dimensiones(p.filas, p.columnas) + ")"
                               : p.tipo == Tipo::inversa ? "el rango de una matriz invertible de " +
                                                                   dimensiones(p.filas, p.columnas)
                                                         : "el rango de una matriz de " + dimensiones(p.filas, p.columnas);
        // When the type leaves one rank only, as for an inverse, the message names it instead of a
        // range from a number to itself.
        l.falla(de + (r.desde == r.hasta ? " solo puede ser " + std::to_string(r.desde)
                                          : " va de " + std::to_string(r.desde) + " a " + std::to_string(r.hasta)) +
                ", no " + std::to_string(p.rango));
        return;
    }
    if (const std::string no = objetivoImposible(p); !no.empty())
        l.falla(no);
}

} // namespace

std::string versionEscrita()
{
    // OPFILAS_VERSION has to be a string literal: it is joined to its neighbours before any + is
    // applied.
    return "opfilas-ejercicio " OPFILAS_VERSION " (generador " + std::to_string(VERSION_GENERADOR) + ")";
}

// A 3 x 3 inverse is written as [A | I], with 6 columns.
int columnasEscritas(const Pedido& p) { return p.tipo == Tipo::inversa ? 2 * p.columnas : p.columnas; }

bool esSistema(Tipo tipo)
{
    return tipo == Tipo::sistemaDeterminado || tipo == Tipo::sistemaIndeterminado || tipo == Tipo::sistemaIncompatible;
}

const char* nombreDe(Tipo tipo)
{
    for (const auto& [texto, valor] : TIPOS)
        if (valor == tipo)
            return texto;
    return "";
}

namespace {

// Spaces, backslashes, ~ and the bytes of accented letters are not plain, so a path with any of
// them gets quotes.
bool sencilla(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '/';
}

// What sh, cmd or PowerShell reads inside double quotes: $ ` \ " in sh
// (and ! in bash's), % " in cmd (! too, with delayed expansion), $ ` " in
// PowerShell, which takes the typographic “ ” „ for " as well.
bool leidaEntreComillas(const std::string& s)
{
    // The cast matters where char is signed: the bytes of an accented letter would be negative,
    // count as control characters, and push the path into single quotes for nothing.
    if (s.find_first_of("$`\\\"!%") != std::string::npos ||
        std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return true;
    for (const char* comilla : {"\u201c", "\u201d", "\u201e"})
        if (s.find(comilla) != std::string::npos)
            return true;
    return false;
}

// The folder as one word of a command line: bare when plain; else in double
// quotes, which mean the same in sh, cmd and PowerShell while none of them
// reads what is inside; else in sh's single quotes, each ' as '\''. After
// -- when it starts with -, so that it is not taken for an option.
std::string palabraDeCarpeta(const std::string& carpeta)
{
    const std::string antes = carpeta.starts_with('-') ? "-- " : "";
    // all_of holds for an empty string, so without the first test an empty path would leave no
    // word at all; this way it becomes "".
    if (!carpeta.empty() && std::all_of(carpeta.begin(), carpeta.end(), sencilla))
        return antes + carpeta;
    if (!leidaEntreComillas(carpeta))
        return antes + "\"" + carpeta + "\"";
    // For example, a$b's comes out as 'a$b'\''s': the quote is closed, an escaped ' added, and the
    // quote opened again.
    std::string palabra = "'";
    for (const char c : carpeta)
        palabra += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return antes + palabra + "'";
}

} // namespace

// Values that came from defaults are written too, the rank and a seed taken at random among them,
// so the line does not depend on what the defaults are when it is run again.
std::string ordenDe(const Pedido& p)
{
    std::string orden = "opfilas-ejercicio --filas " + std::to_string(p.filas) + " --columnas " +
                        std::to_string(p.columnas) + " --rango " + std::to_string(p.rango) + " --objetivo " +
                        nombreDeMeta(p.objetivo) + " --tipo " + nombreDe(p.tipo) + " --semilla " + std::to_string(p.semilla);
    // Only one of the two is written, because pedidoDe refuses them together; cantidad is then the
    // sheet's own count.
    if (!p.hoja.empty())
        orden += " --hoja " + palabraDeCarpeta(p.hoja);
    else if (p.cantidad > 0)
        orden += " --cantidad " + std::to_string(p.cantidad);
    orden += " --max-elemento " + std::to_string(p.maxElemento) + " --max-numerador " +
             std::to_string(p.cotas.numerador) + " --max-denominador " + std::to_string(p.cotas.denominador);
    return orden + " " + palabraDeCarpeta(p.carpeta);
}

std::string enLaOrden(const std::string& ruta) { return palabraDeCarpeta(ruta); }

std::string poneParticipantes(Pedido& p, std::vector<Participante> participantes)
{
    // Gathered apart from p, which is touched only once every check has passed: after a message
    // the request is as it was.
    std::vector<Participante> unicos;
    for (Participante& x : participantes) {
        const bool digitos = !x.numero.empty() && x.numero.size() <= 20 &&
                             std::all_of(x.numero.begin(), x.numero.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The number names a folder: nothing but digits goes into its name.
        if (!digitos)
            return "el participante " + entreComillas(x.numero) + " no tiene un número de participante";
        // Numbers are compared as text, so 7 and 07 are two participants, just as they would name
        // two folders. Of a repeated number the first entry stays, with its name.
        const auto mismo = [&](const Participante& y) { return y.numero == x.numero; };
        if (std::none_of(unicos.begin(), unicos.end(), mismo))
            unicos.push_back(std::move(x));
    }
    if (unicos.empty())
        return "no tiene ningún participante";
    // Counted after the repeats are dropped: 1000 entries with one number twice still pass. The
    // limit is the same as --cantidad's.
    if (unicos.size() > 999)
        return "tiene " + std::to_string(unicos.size()) + " participantes: a lo sumo 999 ejercicios";
    p.cantidad = static_cast<int>(unicos.size());
    p.participantes = std::move(unicos);
    return "";
}

const comandos::Comando& comando()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const comandos::Comando c = hazComando();
    return c;
}

Lectura pedidoDe(const comandos::Argumentos& argumentos, std::uint64_t semillaAlAzar)
{
    // A command line that could not be read is reported even when it also asks for help, and help
    // wins over the version.
    if (!argumentos.error.empty())
        return Error{argumentos.error};
    if (argumentos.ayuda)
        return Ayuda{};
    if (argumentos.version)
        return Version{};
    Lector l{argumentos, std::nullopt};
    const std::vector<std::string>& carpetas = argumentos.posicionales;
    Pedido p;
    if (!comandos::dada(argumentos, "--filas"))
        l.falla("falta --filas");
    if (!comandos::dada(argumentos, "--columnas"))
        l.falla("falta --columnas");
    // The 1 only fills the field when the option is missing; the error is already noted then, and
    // no request is returned.
    p.filas = l.entero("--filas", 1);
    p.columnas = l.entero("--columnas", 1);
    p.cantidad = l.entero("--cantidad", 0);
    p.maxElemento = l.entero("--max-elemento", 9);
    // With every entry along the solution within N = 999 and D = 32, the
    // largest value the program forms in a step (a scaled numerator of a
    // sum, N^2 D^2 < 1.03e9, twice that for the sum) stays below its limit:
    // a replay never overflows.
    p.cotas.numerador = l.entero("--max-numerador", 99);
    p.cotas.denominador = l.entero("--max-denominador", 12);
    p.objetivo = deNombre(comandos::textoDe(argumentos, "--objetivo"), OBJETIVOS, Meta::reducida);
    p.tipo = deNombre(comandos::textoDe(argumentos, "--tipo"), TIPOS, Tipo::matriz);
    p.semilla = comandos::enteroDe(argumentos, "--semilla", semillaAlAzar);
    p.hoja = comandos::textoDe(argumentos, "--hoja");
    // An empty hoja means no sheet everywhere else, so an empty name given on purpose has to be
    // caught here or it would pass for a request without one.
    if (comandos::dada(argumentos, "--hoja") && p.hoja.empty())
        l.falla("--hoja pide el nombre de la hoja");
    if (!p.hoja.empty() && comandos::dada(argumentos, "--cantidad"))
        l.falla("--hoja y --cantidad no van juntas: la hoja da un ejercicio a cada participante");
    // Defaults take part too: --max-numerador 5 alone is refused, because maxElemento is then 9.
    // Equal values pass.
    if (!l.error && p.maxElemento > p.cotas.numerador)
        l.falla("--max-elemento no puede pasar de --max-numerador");
    if (!l.error)
        compruebaElTipo(l, p);
    if (!l.error && carpetas.empty())
        l.falla("falta la carpeta donde escribir los ejercicios");
    if (!l.error && carpetas.size() > 1)
        l.falla("sobra «" + carpetas[1] + "»: se espera una sola carpeta");
    // carpetas[0] exists here: an empty list has already set l.error, and the test stops at that.
    if (!l.error && carpetas[0].empty())
        l.falla("el nombre de la carpeta está vacío");
    if (l.error)
        return *l.error;
    p.carpeta = carpetas[0];
    return p;
}

Lectura leePedido(const std::vector<std::string>& argumentos, std::uint64_t semillaAlAzar)
{
    return pedidoDe(comandos::leeArgumentos(comando().opciones, argumentos), semillaAlAzar);
}

} // namespace generador
