#pragma once

#include <bit>
#include <cstdint>

// Largest magnitude a tested product, a least common multiple or a parsed
// integer may have. 0 until fijaEntMax sets it to entMax() - 1, the first
// thing a run does.
extern int ENT_MAX;

int entMax();
int entMax1(int inicio);
void fijaEntMax();

// The largest magnitude a sum of two rationals may reach (a numerator of
// -2147483648 never arises). Every road of the arithmetic tests sums against
// this one bound, so that the fast ones report exactly where the plain one does.
inline constexpr std::int64_t SUMA_MAXIMA = 2147483647;

inline std::int64_t magnitud(std::int64_t v) { return v < 0 ? -v : v; }

// |v| <= limite, for 0 <= limite < 2^62 and |v| < 2^62: one unsigned
// comparison instead of two.
inline bool dentroDe(std::int64_t v, std::int64_t limite)
{
    return static_cast<std::uint64_t>(v + limite) <= static_cast<std::uint64_t>(2 * limite);
}

// |v| <= ENT_MAX.
inline bool dentroDelLimite(std::int64_t v) { return dentroDe(v, ENT_MAX); }

// The ok flag is set to 1 on success, 0 when the result would exceed ENT_MAX.
int prodEnt(int a, int b, int& ok);
int mcd(int a, int b);

// The greatest common divisor of two positive ints, without mcd's check:
// inline, for the inner loops of the row operations.
inline int mcdPositivos(int a, int b)
{
    if (a == 1 || b == 1) // integer entries: the common case
        return 1;
    // One remainder brings the larger down to the size of the smaller, then
    // the binary form of Euclid's algorithm: shifts and subtractions instead
    // of the slow remainders.
    if (a > b) {
        a %= b;
        if (a == 0)
            return b;
    } else if (b > a) {
        b %= a;
        if (b == 0)
            return a;
    }
    auto u = static_cast<unsigned>(a), v = static_cast<unsigned>(b);
    const int comunes = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    do {
        v >>= std::countr_zero(v);
        if (u > v) {
            const unsigned t = u;
            u = v;
            v = t;
        }
        v -= u;
    } while (v != 0);
    return static_cast<int>(u << comunes);
}
// For positive values beyond an int.
std::int64_t mcdGrandes(std::int64_t a, std::int64_t b);
int mcm(int a, int b, int& ok);
