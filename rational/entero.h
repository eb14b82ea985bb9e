#pragma once

#include <bit>

// Largest magnitude a tested product, a least common multiple or a parsed
// integer may have. 0 until the program entry sets it to entMax() - 1.
extern int ENT_MAX;

int entMax();
int entMax1(int inicio);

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
int mcm(int a, int b, int& ok);
