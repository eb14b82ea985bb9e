// cad_ent and cad_rac on arbitrary bytes, against a slow oracle written from
// the grammar: leading spaces, a sign, digits, for a rational "/" and digits,
// trailing blanks (bytes 1-32 and 128-255), every digit string at most
// 2147483646 and the denominator not 0.
#include "runner/ejecutor.h"

#include "input/texto.h"
#include "rational/entero.h"

#include <cstring>
#include <regex>
#include <string>

namespace {

const std::string LIMITE = "2147483646";

std::string limpia(std::string s)
{
    const std::size_t inicio = s.find_first_not_of(' ');
    s.erase(0, inicio == std::string::npos ? s.size() : inicio);
    while (!s.empty() && (static_cast<unsigned char>(s.back()) <= 32 || static_cast<unsigned char>(s.back()) >= 128))
        s.pop_back();
    return s;
}

// The value of a digit string when it is at most the limit.
bool valor(const std::string& digitos, long long& v)
{
    const std::size_t p = digitos.find_first_not_of('0');
    const std::string cifras = p == std::string::npos ? "0" : digitos.substr(p);
    if (cifras.size() > LIMITE.size() || (cifras.size() == LIMITE.size() && cifras > LIMITE))
        return false;
    v = std::stoll(cifras);
    return true;
}

void compruebaEntero(const std::string& texto)
{
    static const std::regex forma("([+-]?)([0-9]+)");
    std::smatch partes;
    const std::string limpio = limpia(texto);
    long long v = 0;
    const bool acepta = std::regex_match(limpio, partes, forma) && valor(partes[2].str(), v);
    const long long esperado = acepta ? (partes[1].str() == "-" ? -v : v) : 0;

    int ok = -1;
    const int r = cad_ent(texto.c_str(), ok);
    if (ok != (acepta ? 1 : 0) || r != esperado)
        __builtin_trap();
}

void compruebaRacional(const std::string& texto)
{
    static const std::regex forma("([+-]?)([0-9]+)(/([0-9]+))?");
    std::smatch partes;
    const std::string limpio = limpia(texto);
    long long num = 0, den = 1;
    bool acepta = std::regex_match(limpio, partes, forma) && valor(partes[2].str(), num);
    if (acepta && partes[3].matched)
        acepta = valor(partes[4].str(), den) && den != 0;
    if (!acepta)
        num = 0, den = 1;
    else if (partes[1].str() == "-")
        num = -num;

    int ok = -1;
    const rac r = cad_rac(texto.c_str(), ok);
    if (ok != (acepta ? 1 : 0) || r.num != num || r.den != den)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fijaEntMax();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    // The parsers take a terminated text: what lies before the first NUL.
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    const std::string texto = bytes.substr(0, std::strlen(bytes.c_str()));
    const std::string copia = texto;
    compruebaEntero(texto);
    compruebaRacional(texto);
    if (texto != copia)
        __builtin_trap(); // the parsers never change their text
    return 0;
}
