/*
 * Builds, adds and multiplies 64-bit fractions, and makes tables of them from integers. The
 * arithmetic expects operands in lowest terms with a positive denominator and keeps results that
 * way, so equal values have equal fields. Overflow in a sum or product comes back as nullopt.
 */
#include "metas/fraccion.h"

#include <numeric>

Fraccion fraccion(std::int64_t num, std::int64_t den)
{
    if (num == 0)
        return {0, 1};
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // The sign is already on top when both are divided by their gcd: 6/-4 becomes -6/4, then -3/2.
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

std::optional<Fraccion> suma(Fraccion a, Fraccion b)
{
    // Scaling by den/g keeps the steps small: 1/6 + 1/4 has g = 2 and gives (2 + 3)/12.
    const std::int64_t g = std::gcd(a.den, b.den);
    std::int64_t x, y, n, d;
    if (__builtin_mul_overflow(a.num, b.den / g, &x) || __builtin_mul_overflow(b.num, a.den / g, &y) ||
        __builtin_add_overflow(x, y, &n) || __builtin_mul_overflow(a.den / g, b.den, &d))
        return std::nullopt;
    return fraccion(n, d);
}

std::optional<Fraccion> producto(Fraccion a, Fraccion b)
{
    if (a.num == 0 || b.num == 0)
        return Fraccion{};
    // Cross-cancelled first, so that only a result too large fails.
    const std::int64_t g1 = std::gcd(a.num, b.den), g2 = std::gcd(b.num, a.den);
    std::int64_t n, d;
    if (__builtin_mul_overflow(a.num / g1, b.num / g2, &n) || __builtin_mul_overflow(a.den / g2, b.den / g1, &d))
        return std::nullopt;
    // Cross-cancelling leaves nothing to reduce: 2/3 * 9/4 becomes 1*3 over 1*2, that is 3/2.
    return Fraccion{n, d};
}

Fraccion opuesta(Fraccion a) { return {-a.num, a.den}; }

Fraccion reciproca(Fraccion a) { return a.num < 0 ? Fraccion{-a.den, -a.num} : Fraccion{a.den, a.num}; }

std::string texto(Fraccion a)
{
    return a.den == 1 ? std::to_string(a.num) : std::to_string(a.num) + "/" + std::to_string(a.den);
}

Tabla tablaDe(const std::vector<std::vector<int>>& enteros)
{
    Tabla t;
    for (const auto& fila : enteros) {
        t.emplace_back();
        for (const int v : fila)
            t.back().push_back(entera(v));
    }
    return t;
}

int filasDe(const Tabla& t) { return static_cast<int>(t.size()); }

int columnasDe(const Tabla& t) { return t.empty() ? 0 : static_cast<int>(t[0].size()); }
