/*
 * Builds the tables of options a command accepts and reads its arguments against them. The
 * builders each fill an Opcion, starting from bandera; leeArgumentos adds the common options,
 * sorts arguments into positionals and options, and has leeOpcion store each option's text in
 * dadas and check it. Values stay as text there: enteroDe converts them again when asked. Wrong
 * arguments are reported through Argumentos::error, so a caller looks at it before using the
 * values.
 */
#include "comandos/opciones.h"

#include <algorithm>
#include <optional>

namespace comandos {

Opcion bandera(std::string nombre, std::string ayuda)
{
    Opcion o;
    o.nombre = std::move(nombre);
    o.ayuda = std::move(ayuda);
    return o;
}

Opcion entero(std::string nombre, std::string valor, std::uint64_t desde, std::uint64_t hasta, std::string ayuda)
{
    Opcion o = bandera(std::move(nombre), std::move(ayuda));
    o.clase = Clase::entero;
    o.valor = std::move(valor);
    o.desde = desde;
    o.hasta = hasta;
    return o;
}

Opcion texto(std::string nombre, std::string valor, std::string ayuda, bool (*admite)(const std::string&), std::string pide)
{
    Opcion o = bandera(std::move(nombre), std::move(ayuda));
    o.clase = Clase::texto;
    o.valor = std::move(valor);
    o.admite = admite;
    o.pide = std::move(pide);
    return o;
}

Opcion eleccion(std::string nombre, std::string valor, std::vector<std::string> elecciones, std::string ayuda)
{
    Opcion o = bandera(std::move(nombre), std::move(ayuda));
    o.clase = Clase::eleccion;
    o.valor = std::move(valor);
    o.elecciones = std::move(elecciones);
    return o;
}

std::vector<Opcion> conLasDeSiempre(const std::vector<Opcion>& tabla)
{
    std::vector<Opcion> todas = tabla;
    // They go last, and leeOpcion takes the first match, so an entry of the same name in the table
    // would win.
    todas.push_back(bandera("--help", "esta ayuda"));
    todas.push_back(bandera("--version", "la versión"));
    return todas;
}

std::string enLista(const std::vector<std::string>& palabras)
{
    std::string lista;
    for (std::size_t k = 0; k < palabras.size(); ++k)
        lista += (k == 0 ? "" : k + 1 == palabras.size() ? " o " : ", ") + palabras[k];
    return lista;
}

namespace {

// Decimal digits alone, within 0 .. 2^64 - 1.
std::optional<std::uint64_t> natural(const std::string& s)
{
    // 2^64 - 1 has 20 digits, so anything longer is refused, even when it is only leading zeros.
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t v = 0;
    // Twenty digits can still be too many: 18446744073709551616 passes the length test and
    // overflows at its last addition. The builtins return true on overflow.
    for (const char c : s)
        if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, static_cast<unsigned>(c - '0'), &v))
            return std::nullopt;
    return v;
}

// What is wrong with the value of the option, or nothing.
std::string faltaDelValor(const Opcion& o, const std::string& valor)
{
    const std::string no = ", no «" + valor + "»";
    switch (o.clase) {
    case Clase::bandera:
        return "";
    case Clase::entero:
        if (const auto n = natural(valor); n && *n >= o.desde && *n <= o.hasta)
            return "";
        return o.nombre + " debe ser un entero de " + std::to_string(o.desde) + " a " + std::to_string(o.hasta) + no;
    case Clase::texto:
        if (o.admite == nullptr || o.admite(valor))
            return "";
        return o.nombre + " debe ser " + o.pide + no;
    case Clase::eleccion:
        if (std::find(o.elecciones.begin(), o.elecciones.end(), valor) != o.elecciones.end())
            return "";
        return o.nombre + " debe ser " + enLista(o.elecciones) + no;
    }
    return "";
}

// One option at argumentos[k], and k past its value; its error, or nothing.
std::string leeOpcion(const std::vector<Opcion>& tabla, const std::vector<std::string>& argumentos, std::size_t& k,
                      Argumentos& a)
{
    const std::string& argumento = argumentos[k];
    const std::size_t igual = argumento.find('=');
    // Without '=', igual is npos and substr takes the whole argument.
    const std::string nombre = argumento.substr(0, igual);
    const auto o = std::find_if(tabla.begin(), tabla.end(), [&](const Opcion& x) { return x.nombre == nombre; });
    if (o == tabla.end())
        return "opción desconocida: " + nombre;
    // Returning here leaves k on the option, so a value written as the next argument is then read
    // as an argument of its own.
    if (a.dadas.contains(nombre))
        return "opción repetida: " + nombre;
    std::string valor;
    if (o->clase == Clase::bandera && igual != std::string::npos)
        return nombre + " no lleva valor";
    // "--op=" gives an empty value, which is still checked. In the separate form the next argument
    // is taken whatever it looks like, even "--" or another option's name.
    if (o->clase != Clase::bandera && igual != std::string::npos)
        valor = argumento.substr(igual + 1);
    else if (o->clase != Clase::bandera && k + 1 < argumentos.size())
        valor = argumentos[++k];
    else if (o->clase != Clase::bandera)
        return "falta el valor de " + nombre;
    // Stored before the check, so a value that fails it is in dadas too.
    a.dadas.emplace(nombre, valor);
    return faltaDelValor(*o, valor);
}

} // namespace

Argumentos leeArgumentos(const std::vector<Opcion>& tabla, const std::vector<std::string>& argumentos)
{
    const std::vector<Opcion> todas = conLasDeSiempre(tabla);
    Argumentos a;
    bool soloPosicionales = false;
    for (std::size_t k = 0; k < argumentos.size(); ++k) {
        const std::string& argumento = argumentos[k];
        // "-" and the empty string are positionals by their length. A negative number such as "-5"
        // is taken for an option unless "--" came before.
        if (soloPosicionales || argumento.size() < 2 || argumento[0] != '-') {
            a.posicionales.push_back(argumento);
        } else if (argumento == "--") {
            // leeOpcion leaves k on the last argument it used, and the loop's own ++k moves past
            // it. Reading goes on after an error, but only the first message is kept.
            soloPosicionales = true;
        } else if (std::string error = leeOpcion(todas, argumentos, k, a); !error.empty() && a.error.empty()) {
            a.error = std::move(error);
        }
    }
    a.ayuda = dada(a, "--help");
    a.version = dada(a, "--version");
    return a;
}

bool dada(const Argumentos& a, const std::string& nombre) { return a.dadas.contains(nombre); }

std::uint64_t enteroDe(const Argumentos& a, const std::string& nombre, std::uint64_t omision)
{
    const auto v = a.dadas.find(nombre);
    // The default also stands in for a stored text that is no number. The range is not looked at
    // here: that was leeOpcion's check.
    return v == a.dadas.end() ? omision : natural(v->second).value_or(omision);
}

std::string textoDe(const Argumentos& a, const std::string& nombre, const std::string& omision)
{
    const auto v = a.dadas.find(nombre);
    return v == a.dadas.end() ? omision : v->second;
}

} // namespace comandos
