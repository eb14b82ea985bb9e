#include "generator/pedido.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace generador {

const char TEXTO_AYUDA[] =
    "Uso: opfilas-ejercicio --filas M --columnas N [opciones] CARPETA\n"
    "\n"
    "Escribe en CARPETA ejercicios de operaciones elementales de fila para opfilas,\n"
    "hechos para resolverse a mano sin fracciones feas: alumno/ (el enunciado y el\n"
    "archivo de datos) y docente/ (las respuestas de una solución, su transcripción\n"
    "y la orden que corrige).\n"
    "\n"
    "  --filas M            filas de la matriz, de 1 a 20\n"
    "  --columnas N         columnas, de 1 a 20 (en un sistema, con la de los\n"
    "                       términos independientes; en la inversa, las de A)\n"
    "  --rango R            rango de la matriz (de los coeficientes, en un sistema);\n"
    "                       por omisión, el mayor que admite el tipo\n"
    "  --objetivo O         reducida (por omisión), escalonada, triangular o identidad\n"
    "  --tipo T             matriz (por omisión), sistema-determinado,\n"
    "                       sistema-indeterminado, sistema-incompatible o inversa\n"
    "  --semilla S          la misma semilla da los mismos ejercicios (por omisión,\n"
    "                       una al azar, anotada en docente/ficha.txt)\n"
    "  --cantidad K         K ejercicios distintos, de 1 a 999, en CARPETA/ejercicio-01/...,\n"
    "                       con la clave de todos en CARPETA/clave.csv\n"
    "  --max-elemento E     elementos de la matriz de -E a E, de 1 a 99 (9)\n"
    "  --max-numerador X    mayor numerador a lo largo de la solución, de 1 a 999 (99)\n"
    "  --max-denominador Y  mayor denominador a lo largo de la solución, de 1 a 32 (12)\n"
    "  --help               muestra esta ayuda\n"
    "  --version            muestra la versión\n"
    "\n"
    "CARPETA no debe existir o debe estar vacía. Estado de salida: 0 si los\n"
    "ejercicios quedaron escritos; 1 si no se pudieron escribir; 2 si las opciones\n"
    "no son válidas o no hay matriz que las cumpla (y entonces no se escribe nada).\n";

namespace {

const std::array<std::pair<const char*, Meta>, METAS.size()> OBJETIVOS = [] {
    std::array<std::pair<const char*, Meta>, METAS.size()> nombres;
    for (std::size_t k = 0; k < METAS.size(); ++k)
        nombres[k] = {nombreDeMeta(METAS[k]), METAS[k]};
    return nombres;
}();

const std::array<std::pair<const char*, Tipo>, 5> TIPOS{{
    {"matriz", Tipo::matriz},
    {"sistema-determinado", Tipo::sistemaDeterminado},
    {"sistema-indeterminado", Tipo::sistemaIndeterminado},
    {"sistema-incompatible", Tipo::sistemaIncompatible},
    {"inversa", Tipo::inversa},
}};

const std::array<const char*, 10> CON_VALOR{"--filas",     "--columnas", "--rango",        "--objetivo",
                                            "--tipo",      "--semilla",  "--cantidad",     "--max-elemento",
                                            "--max-numerador", "--max-denominador"};

// Decimal digits alone, within 0 .. 2^64 - 1.
std::optional<std::uint64_t> natural(const std::string& s)
{
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : s)
        if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, static_cast<unsigned>(c - '0'), &v))
            return std::nullopt;
    return v;
}

class Lector {
public:
    std::map<std::string, std::string> valores;
    std::vector<std::string> carpetas;
    std::optional<Error> error;

    void falla(const std::string& mensaje)
    {
        if (!error)
            error = Error{mensaje};
    }

    // The whole number of the option, from desde to hasta.
    int entero(const std::string& opcion, int desde, int hasta, int omision)
    {
        const auto v = valores.find(opcion);
        if (v == valores.end())
            return omision;
        const auto n = natural(v->second);
        if (!n || *n < static_cast<std::uint64_t>(desde) || *n > static_cast<std::uint64_t>(hasta)) {
            falla(opcion + " debe ser un entero de " + std::to_string(desde) + " a " + std::to_string(hasta) +
                  ", no «" + v->second + "»");
            return omision;
        }
        return static_cast<int>(*n);
    }

    template <typename T, std::size_t K>
    T nombre(const std::string& opcion, const std::array<std::pair<const char*, T>, K>& nombres, T omision,
             const std::string& que)
    {
        const auto v = valores.find(opcion);
        if (v == valores.end())
            return omision;
        for (const auto& [texto, valor] : nombres)
            if (v->second == texto)
                return valor;
        std::string lista;
        for (std::size_t k = 0; k < K; ++k)
            lista += std::string(k == 0 ? "" : k + 1 == K ? " o " : ", ") + nombres[k].first;
        falla(que + " desconocido: «" + v->second + "» (" + lista + ")");
        return omision;
    }
};

std::string dimensiones(int m, int n) { return std::to_string(m) + " x " + std::to_string(n); }

// The rank the type allows, from desde to hasta (the default); a message
// when the type cannot be had at this size.
struct Rangos {
    int desde, hasta;
    std::string imposible;
};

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
        if (m < k)
            return {0, 0, "un sistema determinado de " + incognitas + " necesita al menos " + std::to_string(k) + " filas"};
        return {k, k, ""};
    case Tipo::sistemaIndeterminado:
        if (k < 2)
            return {0, 0, "un sistema indeterminado necesita al menos 2 incógnitas (3 columnas)"};
        return {1, std::min(m, k - 1), ""};
    case Tipo::sistemaIncompatible:
        if (m < 2)
            return {0, 0, "un sistema incompatible necesita al menos 2 filas"};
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
    if (p.objetivo == Meta::identidad && (p.filas != p.columnas || p.rango != p.filas))
        return "el objetivo identidad pide una matriz cuadrada de rango completo, no de " +
               dimensiones(p.filas, p.columnas) + " y rango " + std::to_string(p.rango);
    if ((p.objetivo == Meta::escalonada || p.objetivo == Meta::triangular) && p.filas == 1)
        return std::string("una matriz de una fila ya es ") + nombreDeMeta(p.objetivo) + ": no hay ejercicio";
    return "";
}

void compruebaElTipo(Lector& l, Pedido& p)
{
    if (esSistema(p.tipo) && p.columnas < 2) {
        l.falla("un sistema necesita al menos 2 columnas: las incógnitas y la de los términos independientes");
        return;
    }
    const Rangos r = rangosDe(p);
    if (!r.imposible.empty()) {
        l.falla(r.imposible);
        return;
    }
    p.rango = l.entero("--rango", 0, 20, r.hasta);
    if (l.error)
        return;
    if (p.rango < r.desde || p.rango > r.hasta) {
        const std::string de = esSistema(p.tipo)          ? "el rango de los coeficientes de este sistema (" +
                                                                   dimensiones(p.filas, p.columnas) + ")"
                               : p.tipo == Tipo::inversa ? "el rango de una matriz invertible de " +
                                                                   dimensiones(p.filas, p.columnas)
                                                         : "el rango de una matriz de " + dimensiones(p.filas, p.columnas);
        l.falla(de + (r.desde == r.hasta ? " solo puede ser " + std::to_string(r.desde)
                                          : " va de " + std::to_string(r.desde) + " a " + std::to_string(r.hasta)) +
                ", no " + std::to_string(p.rango));
        return;
    }
    if (const std::string no = objetivoImposible(p); !no.empty())
        l.falla(no);
}

// Options and the folder, each option once, its value beside it or after =.
void separa(Lector& l, const std::vector<std::string>& argumentos)
{
    bool soloCarpetas = false;
    for (std::size_t k = 0; k < argumentos.size(); ++k) {
        const std::string& a = argumentos[k];
        if (soloCarpetas || a.size() < 2 || a[0] != '-') {
            l.carpetas.push_back(a);
            continue;
        }
        if (a == "--") {
            soloCarpetas = true;
            continue;
        }
        const std::size_t igual = a.find('=');
        const std::string opcion = a.substr(0, igual);
        if (std::find(CON_VALOR.begin(), CON_VALOR.end(), opcion) == CON_VALOR.end()) {
            l.falla("opción desconocida: «" + a + "»");
            continue;
        }
        if (igual == std::string::npos && k + 1 == argumentos.size()) {
            l.falla("falta el valor de " + opcion);
            continue;
        }
        const std::string valor = igual != std::string::npos ? a.substr(igual + 1) : argumentos[++k];
        if (!l.valores.emplace(opcion, valor).second)
            l.falla(opcion + " aparece dos veces");
    }
}

} // namespace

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
    if (!carpeta.empty() && std::all_of(carpeta.begin(), carpeta.end(), sencilla))
        return antes + carpeta;
    if (!leidaEntreComillas(carpeta))
        return antes + "\"" + carpeta + "\"";
    std::string palabra = "'";
    for (const char c : carpeta)
        palabra += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return antes + palabra + "'";
}

} // namespace

std::string ordenDe(const Pedido& p)
{
    std::string orden = "opfilas-ejercicio --filas " + std::to_string(p.filas) + " --columnas " +
                        std::to_string(p.columnas) + " --rango " + std::to_string(p.rango) + " --objetivo " +
                        nombreDeMeta(p.objetivo) + " --tipo " + nombreDe(p.tipo) + " --semilla " + std::to_string(p.semilla);
    if (p.cantidad > 0)
        orden += " --cantidad " + std::to_string(p.cantidad);
    orden += " --max-elemento " + std::to_string(p.maxElemento) + " --max-numerador " +
             std::to_string(p.cotas.numerador) + " --max-denominador " + std::to_string(p.cotas.denominador);
    return orden + " " + palabraDeCarpeta(p.carpeta);
}

std::string enLaOrden(const std::string& ruta) { return palabraDeCarpeta(ruta); }

Lectura leePedido(const std::vector<std::string>& argumentos, std::uint64_t semillaAlAzar)
{
    for (const std::string& a : argumentos) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h")
            return Ayuda{};
        if (a == "--version")
            return Version{};
    }
    Lector l;
    separa(l, argumentos);
    Pedido p;
    if (!l.error && !l.valores.contains("--filas"))
        l.falla("falta --filas");
    if (!l.error && !l.valores.contains("--columnas"))
        l.falla("falta --columnas");
    p.filas = l.entero("--filas", 1, 20, 1);
    p.columnas = l.entero("--columnas", 1, 20, 1);
    p.cantidad = l.entero("--cantidad", 1, 999, 0);
    p.maxElemento = l.entero("--max-elemento", 1, 99, 9);
    // With every entry along the solution within N = 999 and D = 32, the
    // largest value the program forms in a step (a scaled numerator of a
    // sum, N^2 D^2 < 1.03e9, twice that for the sum) stays below its limit:
    // a replay never overflows.
    p.cotas.numerador = l.entero("--max-numerador", 1, 999, 99);
    p.cotas.denominador = l.entero("--max-denominador", 1, 32, 12);
    p.objetivo = l.nombre("--objetivo", OBJETIVOS, Meta::reducida, "objetivo");
    p.tipo = l.nombre("--tipo", TIPOS, Tipo::matriz, "tipo");
    if (const auto s = l.valores.find("--semilla"); s != l.valores.end()) {
        const auto v = natural(s->second);
        if (!v)
            l.falla("--semilla debe ser un entero de 0 a 18446744073709551615, no «" + s->second + "»");
        p.semilla = v.value_or(0);
    } else {
        p.semilla = semillaAlAzar;
    }
    if (!l.error && p.maxElemento > p.cotas.numerador)
        l.falla("--max-elemento no puede pasar de --max-numerador");
    if (!l.error)
        compruebaElTipo(l, p);
    if (!l.error && l.carpetas.empty())
        l.falla("falta la carpeta donde escribir los ejercicios");
    if (!l.error && l.carpetas.size() > 1)
        l.falla("sobra «" + l.carpetas[1] + "»: se espera una sola carpeta");
    if (!l.error && l.carpetas[0].empty())
        l.falla("el nombre de la carpeta está vacío");
    if (l.error)
        return *l.error;
    p.carpeta = l.carpetas[0];
    return p;
}

} // namespace generador
