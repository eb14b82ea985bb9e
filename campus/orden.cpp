#include "campus/orden.h"

#include "services/utf8.h"

namespace campus {

namespace {

// The levels of a key, as in any collation: the letters, then their
// accents, then their case. No weight is 0, which ends each level.
struct Niveles {
    std::string letras, acentos, mayusculas;
    bool trasN = false; // the last letter was an n, which a combining tilde makes ñ
};

constexpr char pesoDeLetra(char minuscula) { return static_cast<char>(0x20 + 2 * (minuscula - 'a')); }
constexpr char PESO_ENYE = pesoDeLetra('n') + 1;

// Latin-1's letters from À (U+00C0): the letter each is written with, or '?'
// for those that are letters of their own (Æ, Ð, Þ, ß) or no letter (×, ÷).
constexpr std::string_view LATIN1 = "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??"
                                    "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";

bool esMarcaCombinante(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

void anadeLetra(Niveles& n, char letra, bool acento)
{
    const bool mayuscula = letra >= 'A' && letra <= 'Z';
    const char minuscula = mayuscula ? static_cast<char>(letra - 'A' + 'a') : letra;
    n.letras += pesoDeLetra(minuscula);
    n.acentos += acento ? '\x02' : '\x01';
    n.mayusculas += mayuscula ? '\x02' : '\x01';
    n.trasN = minuscula == 'n';
}

// Anything else sorts after the letters, by its code point.
void anadeOtro(Niveles& n, char32_t c)
{
    const auto v = static_cast<unsigned>(c);
    n.letras += '\x60';
    for (unsigned desplazamiento : {14u, 7u, 0u})
        n.letras += static_cast<char>(((v >> desplazamiento) & 0x7Fu) + 1);
    n.acentos += '\x01';
    n.mayusculas += '\x01';
    n.trasN = false;
}

void anadePunto(Niveles& n, char32_t c)
{
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        if ((a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z')) {
            anadeLetra(n, a, false);
        } else {
            // Digits in their order, before the letters; spaces and signs
            // all alike, before both.
            n.letras += a >= '0' && a <= '9' ? static_cast<char>(0x10 + (a - '0')) : '\x02';
            n.acentos += '\x01';
            n.mayusculas += '\x01';
            n.trasN = false;
        }
        return;
    }
    const char latin = c >= 0xC0 && c <= 0xFF ? LATIN1[c - 0xC0] : '?';
    if (latin == '?') {
        anadeOtro(n, c);
    } else if (latin == 'n' || latin == 'N') {
        anadeLetra(n, latin, false);
        n.letras.back() = PESO_ENYE;
        n.trasN = false;
    } else {
        anadeLetra(n, latin, true);
    }
}

} // namespace

std::string claveDeOrden(std::string_view nombre)
{
    Niveles n;
    for (std::string* nivel : {&n.letras, &n.acentos, &n.mayusculas})
        nivel->reserve(nombre.size());
    for (std::size_t k = 0; k < nombre.size();) {
        const Punto p = puntoEn(nombre, k);
        k += p.largo == 0 ? 1 : p.largo;
        if (p.largo == 0) {
            anadeOtro(n, 0xFFFD);
        } else if (!esMarcaCombinante(p.valor)) {
            anadePunto(n, p.valor);
        } else if (p.valor == 0x0303 && n.trasN) {
            n.letras.back() = PESO_ENYE;
            n.trasN = false;
        } else if (!n.acentos.empty()) {
            n.acentos.back() = '\x02';
        }
    }
    std::string clave = std::move(n.letras);
    clave.reserve(clave.size() + n.acentos.size() + n.mayusculas.size() + nombre.size() + 3);
    for (const std::string* nivel : {&n.acentos, &n.mayusculas}) {
        clave += '\0';
        clave += *nivel;
    }
    clave += '\0';
    clave += nombre;
    return clave;
}

} // namespace campus
