#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace comandos {

// What an option takes: nothing, a whole number in a range, a text, or one
// of a few words.
enum class Clase { bandera, entero, texto, eleccion };

struct Opcion {
    std::string nombre;                           // "--filas"
    Clase clase = Clase::bandera;
    std::string valor;                            // its value in the usage ("M"); empty for a flag
    std::string ayuda;                            // its help, lines joined by '\n'
    std::uint64_t desde = 0, hasta = 0;           // an integer's range
    std::vector<std::string> elecciones;          // a choice's words
    bool (*admite)(const std::string&) = nullptr; // a text's check; none: any text
    std::string pide;                             // what the check asks, for the message
};

// One line of a table each.
Opcion bandera(std::string nombre, std::string ayuda);
Opcion entero(std::string nombre, std::string valor, std::uint64_t desde, std::uint64_t hasta, std::string ayuda);
Opcion texto(std::string nombre, std::string valor, std::string ayuda, bool (*admite)(const std::string&) = nullptr,
             std::string pide = "");
Opcion eleccion(std::string nombre, std::string valor, std::vector<std::string> elecciones, std::string ayuda);

// What the arguments said. An option's value is "--op valor" or
// "--op=valor"; "--" ends the options; "-" alone is an argument.
struct Argumentos {
    std::map<std::string, std::string> dadas; // each option given, with its value ("" for a flag)
    std::vector<std::string> posicionales;
    bool ayuda = false;
    bool version = false;
    std::string error; // the first argument that is wrong, in one line; empty for none
};

// The table with the options every command has: --help and --version.
std::vector<Opcion> conLasDeSiempre(const std::vector<Opcion>& tabla);

// The arguments after the command's name read against the table and the
// options every command has. Any error wins over --help.
Argumentos leeArgumentos(const std::vector<Opcion>& tabla, const std::vector<std::string>& argumentos);

bool dada(const Argumentos& a, const std::string& nombre);
// The value given, checked against the table already, or the default.
std::uint64_t enteroDe(const Argumentos& a, const std::string& nombre, std::uint64_t omision);
std::string textoDe(const Argumentos& a, const std::string& nombre, const std::string& omision = "");

// The words as a list: "a, b o c".
std::string enLista(const std::vector<std::string>& palabras);

} // namespace comandos
