#pragma once

#include "rational/entero.h"

#include <cstdint>

// One matrix entry: num/den, both signed 32-bit.
// Normal form (what revRac makes, and esNormal tells): den > 0, lowest
// terms, zero as 0/1. Entries are not kept in normal form between
// operations: sums come back unreduced, parsed values as written; the
// matrix printer normalises.
struct rac {
    int num;
    int den;
};

void revRac(rac& r);
rac prodRac(rac a, rac b);
rac sumaRac(rac a, rac b);
rac menos(rac r);
rac inverso(rac r);
void escrRac(const rac& r);

// The longest text of a rational: a sign and 10 digits, a slash, a sign
// and 10 digits (a denominator may be negative between operations).
inline constexpr int CIFRAS_MAXIMAS = 11;
inline constexpr int TEXTO_RAC_MAXIMO = 2 * CIFRAS_MAXIMAS + 1;

// The characters a rational is printed as, written at texto (room for
// TEXTO_RAC_MAXIMO): 0 whatever the denominator, an integer without "/1";
// their number. escrRac and the matrix printer write through it.
int textoRac(const rac& r, char* texto);

bool esNormal(const rac& r);

// num/den in normal form: the one normaliser, for den != 0 and a value
// whose lowest terms fit in an int (every caller knows its value to be one
// the row operations reach).
inline rac normalDe(std::int64_t num, std::int64_t den)
{
    if (num == 0)
        return {0, 1};
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (den == 1)
        return {static_cast<int>(num), 1};
    const std::int64_t a = magnitud(num);
    const std::int64_t g = a <= SUMA_MAXIMA && den <= SUMA_MAXIMA
                               ? mcdPositivos(static_cast<int>(a), static_cast<int>(den))
                               : mcdGrandes(a, den);
    return {static_cast<int>(num / g), static_cast<int>(den / g)};
}

// Numerator and denominator within ENT_MAX, the denominator positive: then
// a product by 1 or a least common multiple with 1 cannot fail.
inline bool dentroDelLimite(const rac& r) { return dentroDelLimite(r.num) && r.den >= 1 && r.den <= ENT_MAX; }
