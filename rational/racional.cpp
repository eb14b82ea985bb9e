/*
 * Does the program's 32-bit rational arithmetic and writes its values as text. Products and sums
 * normalise their operands, then work through the tested integer operations, and an overflow there
 * ends the run instead of returning a value. Products come back in lowest terms, while sums may
 * not.
 */
#include "rational/entero.h"
#include "rational/rac.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

// The integer operation has already printed its lines; this names the
// rational operation and its (normalised) operands, then ends the run.
[[noreturn]] void informeDesborde(const rac& a, const char* operador, const rac& b)
{
    imprime("en operacion  ");
    escrRac(a);
    imprime("%s", operador);
    escrRac(b);
    imprimeLinea("\n");
    terminaProceso(ESTADO_FALLO, Causa::desbordamiento);
}

// x/L + y/L, the sum itself tested.
rac sumaSobreComun(int x, int y, int comun, const rac& a, const rac& b)
{
    // Added in 64 bits, so the sum is exact when tested. Nothing is reduced: 1 and 2 over 6 give
    // 3/6.
    const std::int64_t suma = static_cast<std::int64_t>(x) + y;
    if (!dentroDe(suma, SUMA_MAXIMA)) {
        imprime("\nEntero MUY GRANDE: %d + %d\n", x, y);
        informeDesborde(a, " + ", b);
    }
    return {static_cast<int>(suma), comun};
}

} // namespace

void revRac(rac& r)
{
    // normalDe requires a nonzero denominator, so a zero one is reported and r stays as it was.
    if (r.den == 0) {
        imprimeLinea(" ERROR: denominador nulo.");
        return;
    }
    r = normalDe(r.num, r.den);
}

bool esNormal(const rac& r)
{
    // The order matters: mcdPositivos takes only positive ints, so a zero numerator, a denominator
    // below 1 and -2147483648, whose magnitude fits no int, are ruled out before it is called.
    return r.den >= 1 && r.num >= -SUMA_MAXIMA && (r.num != 0 || r.den == 1) &&
           (r.num == 0 || r.den == 1 || mcdPositivos(static_cast<int>(magnitud(r.num)), r.den) == 1);
}

rac prodRac(rac a, rac b)
{
    if (a.num == 0 || b.num == 0)
        return {0, 1};
    revRac(a);
    revRac(b);
    int ok = 1;
    if (a.den == 1 && b.den == 1) { // nothing to cancel
        const int p = prodEnt(a.num, b.num, ok);
        if (!ok)
            informeDesborde(a, " * ", b);
        return {p, 1};
    }

    // Cross-cancel first, so that 65536/3 * 3/65536 never forms a big product.
    // Both operands are in normal form: the divisors' guard never speaks.
    int an = a.num, ad = a.den, bn = b.num, bd = b.den;
    // In that example g1 = 65536 and g2 = 3, which leaves 1/1.
    if (const int g1 = mcd(static_cast<int>(magnitud(an)), bd); g1 > 1) {
        an /= g1;
        bd /= g1;
    }
    if (const int g2 = mcd(static_cast<int>(magnitud(bn)), ad); g2 > 1) {
        bn /= g2;
        ad /= g2;
    }

    const int p = prodEnt(an, bn, ok);
    if (!ok)
        informeDesborde(a, " * ", b);
    const int q = prodEnt(ad, bd, ok);
    if (!ok)
        informeDesborde(a, " * ", b);
    // No common factor is left, so the product needs no normalising.
    return {p, q};
}

rac sumaRac(rac a, rac b)
{
    revRac(a);
    revRac(b);
    // A sum may leave a numerator of 2147483647, one above ENT_MAX, which the general road below
    // rejects in prodEnt even when multiplying by 1. The shortcuts are taken only within the
    // limit, so they accept nothing that road would report.
    if (dentroDelLimite(a) && dentroDelLimite(b)) {
        if (b.num == 0)
            return a;
        if (a.num == 0)
            return b;
        if (a.den == b.den)
            return sumaSobreComun(a.num, b.num, a.den, a, b);
    }

    int ok = 1;
    // For 1/6 + 1/4 the common denominator is 12, x = 2 and y = 3, giving 5/12.
    const int comun = mcm(a.den, b.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);
    const int x = prodEnt(a.num, comun / a.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);
    const int y = prodEnt(b.num, comun / b.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);
    return sumaSobreComun(x, y, comun, a, b);
}

rac menos(rac r) { return {-r.num, r.den}; }

rac inverso(rac r)
{
    // The sign moves to the new numerator: -3/7 becomes -7/3. r must not be zero, or the new
    // denominator would be 0.
    if (r.num < 0)
        return {-r.den, -r.num};
    return {r.den, r.num};
}

int textoRac(const rac& r, char* texto)
{
    char* fin = texto;
    if (r.num == 0) {
        *fin++ = '0';
    } else {
        // A numerator takes at most 11 characters, as -2147483648 does, so the slash and the
        // denominator still fit. No terminating zero is written; callers use the count.
        fin = std::to_chars(fin, texto + CIFRAS_MAXIMAS, r.num).ptr;
        if (r.den != 1) {
            *fin++ = '/';
            fin = std::to_chars(fin, texto + TEXTO_RAC_MAXIMO, r.den).ptr;
        }
    }
    return static_cast<int>(fin - texto);
}


void escrRac(const rac& r)
{
    char texto[TEXTO_RAC_MAXIMO];
    escribeBytes(texto, static_cast<std::size_t>(textoRac(r, texto)));
}
