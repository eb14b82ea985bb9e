#include "input/texto.h"

#include "rational/entero.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Control characters, the space, and every byte from 128 up (so the bytes of
// a UTF-8 letter typed after a number): a signed char of at most 32.
bool esBlancoFinal(char c) { return static_cast<signed char>(c) <= 32; }

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// The text after its leading spaces and before its trailing blanks. A view,
// not a copy, so that a text of any length is parsed by the same rules and
// the text itself is never changed.
std::string_view limpio(const char* s)
{
    while (*s == ' ')
        ++s;
    std::size_t largo = std::strlen(s);
    while (largo > 0 && esBlancoFinal(s[largo - 1]))
        --largo;
    return {s, largo};
}

// Takes an optional sign off the front of t.
int quitaSigno(std::string_view& t)
{
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        const int signo = t[0] == '-' ? -1 : 1;
        t.remove_prefix(1);
        return signo;
    }
    return 1;
}

// An unsigned digit string not above ENT_MAX.
int digitos(std::string_view t, int& ok)
{
    ok = 0;
    if (t.empty())
        return 0;
    for (char c : t)
        if (!esDigito(c))
            return 0;

    // Leading zeros carry no value; past ten digits the value is above any
    // int, so it is refused before anything could overflow.
    while (t.size() > 1 && t[0] == '0')
        t.remove_prefix(1);
    if (t.size() > 10)
        return 0;
    std::int64_t valor = 0;
    for (char c : t)
        valor = 10 * valor + (c - '0');
    if (valor > ENT_MAX)
        return 0;
    ok = 1;
    return static_cast<int>(valor);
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

int cadSS_int(const char* s, int& ok) { return digitos(s, ok); }

int cad_ent(const char* s, int& ok)
{
    std::string_view t = limpio(s);
    const int signo = quitaSigno(t);
    const int valor = digitos(t, ok);
    return ok ? signo * valor : 0;
}

rac cad_rac(const char* s, int& ok)
{
    const rac rechazo{0, 1};
    ok = 0;
    std::string_view t = limpio(s);

    // "5/" is refused, never read as 5; so are "/4" and the empty text. The
    // slash is never among the blanks cut off, so its place in s is its
    // place in t, past the leading spaces.
    const int barraEnS = posCharCad('/', s);
    const std::size_t barra =
        barraEnS < 0 ? std::string_view::npos : static_cast<std::size_t>(barraEnS) - static_cast<std::size_t>(t.data() - s);
    if (barra == 0 || (barra != std::string_view::npos && barra == t.size() - 1) || t.empty())
        return rechazo;

    std::string_view denominador;
    if (barra != std::string_view::npos) {
        denominador = t.substr(barra + 1);
        t = t.substr(0, barra);
    }
    const int signo = quitaSigno(t);
    int okParte;
    const int num = digitos(t, okParte);
    if (!okParte)
        return rechazo;
    int den = 1;
    if (!denominador.empty()) {
        den = digitos(denominador, okParte);
        if (!okParte || den == 0)
            return rechazo;
    }
    ok = 1;
    return {signo * num, den};
}
