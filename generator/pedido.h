#pragma once

#include "comandos/orden.h"
#include "generator/formas.h"
#include "generator/referencia.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace generador {

// What the teacher asked for, checked: every field within its range and a
// goal the type can reach.

enum class Tipo { matriz, sistemaDeterminado, sistemaIndeterminado, sistemaIncompatible, inversa };

// Whom an exercise is for, from a platform's grading sheet.
struct Participante {
    std::string numero; // the platform's, as its downloads name the participant: digits alone
    std::string nombre; // as the sheet gives it
};

struct Pedido {
    int filas = 0;
    int columnas = 0;  // for a system, its unknowns and the column of its right-hand side
    int rango = 0;     // for a system, that of its coefficients
    Meta objetivo = Meta::reducida;
    Tipo tipo = Tipo::matriz;
    std::uint64_t semilla = 0;
    int cantidad = 0;  // 0: one exercise, without the class's folders
    int maxElemento = 9;
    Cotas cotas{99, 12};
    std::string carpeta;
    std::string hoja; // the sheet whose participants get an exercise each, in its order
    std::vector<Participante> participantes; // read from it: as many as cantidad
};

// The class's participants from the sheet, cantidad as many: a message
// of what the sheet lacks when they cannot be one exercise's each, empty
// when they can.
std::string poneParticipantes(Pedido& p, std::vector<Participante> participantes);

// The matrix the exercise writes: for the inverse, A beside the identity.
int columnasEscritas(const Pedido& p);
bool esSistema(Tipo tipo);

const char* nombreDe(Tipo tipo);

// The options again, as one command line that gives the same exercises.
std::string ordenDe(const Pedido& p);

// A path as a word of a command line: quoted unless plain.
std::string enLaOrden(const std::string& ruta);

// What the command line asks: a request, help, the version, or a one-line
// message of what is wrong.
struct Ayuda {};
struct Version {};
struct Error {
    std::string mensaje;
};
using Lectura = std::variant<Pedido, Ayuda, Version, Error>;

// The command: its name, version and table of options.
const comandos::Comando& comando();

// The command line once read against the table; semillaAlAzar is the seed
// taken when none is given.
Lectura pedidoDe(const comandos::Argumentos& argumentos, std::uint64_t semillaAlAzar);
Lectura leePedido(const std::vector<std::string>& argumentos, std::uint64_t semillaAlAzar);

} // namespace generador
