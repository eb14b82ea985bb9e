#include "input/texto.h"

#include "rational/entero.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Control characters, the space, and every byte from 128 up (so the bytes of
// a UTF-8 letter typed after a number): a signed char of at most 32.
bool esBlancoFinal(char c) { return static_cast<signed char>(c) <= 32; }

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// The text after the leading spaces, with its trailing blanks cut. A string,
// so that a text of any length is parsed by the same rules.
std::string copiaLimpia(const char* s)
{
    while (*s == ' ')
        ++s;
    std::string copia(s);
    quitaCL_E(copia.data());
    copia.resize(std::strlen(copia.c_str()));
    return copia;
}

// Reads an optional sign at the front: the sign, and where the digits begin.
int signoDe(const std::string& copia, std::size_t& inicio)
{
    inicio = 0;
    if (!copia.empty() && (copia[0] == '+' || copia[0] == '-')) {
        inicio = 1;
        return copia[0] == '-' ? -1 : 1;
    }
    return 1;
}

} // namespace

int posCharCad(char c, const char* s)
{
    for (int k = 0; s[k] != '\0'; ++k)
        if (s[k] == c)
            return k;
    return -1;
}

void quitaCL_E(char* s)
{
    std::size_t largo = std::strlen(s);
    while (largo > 0 && esBlancoFinal(s[largo - 1]))
        s[--largo] = '\0';
}

int cadSS_int(const char* s, int& ok)
{
    ok = 0;
    if (*s == '\0')
        return 0;
    for (const char* p = s; *p != '\0'; ++p)
        if (!esDigito(*p))
            return 0;

    // Leading zeros carry no value; past ten digits the value is above any
    // int, so it is refused before anything could overflow.
    while (*s == '0')
        ++s;
    if (std::strlen(s) > 10)
        return 0;
    std::int64_t valor = 0;
    for (; *s != '\0'; ++s)
        valor = 10 * valor + (*s - '0');
    if (valor > ENT_MAX)
        return 0;
    ok = 1;
    return static_cast<int>(valor);
}

int cad_ent(const char* s, int& ok)
{
    ok = 0;
    const std::string copia = copiaLimpia(s);
    std::size_t inicio;
    const int signo = signoDe(copia, inicio);
    int okDigitos;
    const int valor = cadSS_int(copia.c_str() + inicio, okDigitos);
    if (!okDigitos)
        return 0;
    ok = 1;
    return signo * valor;
}

rac cad_rac(const char* s, int& ok)
{
    const rac rechazo{0, 1};
    ok = 0;
    const std::string copia = copiaLimpia(s);
    const int largo = static_cast<int>(copia.size());
    std::size_t inicio;
    const int signo = signoDe(copia, inicio);

    // "5/" is refused, never read as 5; so are "/4" and the empty text.
    const int barra = posCharCad('/', copia.c_str());
    if (barra == largo - 1 || barra == 0)
        return rechazo;

    std::string numerador, denominador;
    if (barra == -1) {
        numerador = copia.substr(inicio);
    } else {
        const auto posBarra = static_cast<std::size_t>(barra);
        numerador = copia.substr(inicio, posBarra - inicio);
        denominador = copia.substr(posBarra + 1);
    }

    int okParte;
    const int num = cadSS_int(numerador.c_str(), okParte);
    if (!okParte)
        return rechazo;
    int den = 1;
    if (!denominador.empty()) {
        den = cadSS_int(denominador.c_str(), okParte);
        if (!okParte || den == 0)
            return rechazo;
    }
    ok = 1;
    return {signo * num, den};
}
