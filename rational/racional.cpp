#include "rational/entero.h"
#include "rational/rac.h"
#include "rational/proceso.h"

#include <cstdint>
#include <cstdio>

namespace {

// The integer operation has already printed its lines; this names the
// rational operation and its (normalised) operands, then ends the run.
[[noreturn]] void informeDesborde(const rac& a, const char* operador, const rac& b)
{
    std::printf("en operacion  ");
    escrRac(a);
    std::printf("%s", operador);
    escrRac(b);
    std::printf("\n\n");
    terminaProceso(1);
}

int magnitud(int v) { return v < 0 ? -v : v; }

} // namespace

void revRac(rac& r)
{
    if (r.den == 0) {
        std::printf(" ERROR: denominador nulo.\n");
        return;
    }
    if (r.num == 0) {
        r.den = 1;
        return;
    }
    if (r.den < 0) {
        r.num = -r.num;
        r.den = -r.den;
    }
    const int g = mcd(magnitud(r.num), r.den);
    if (g > 1) {
        r.num /= g;
        r.den /= g;
    }
}

rac prodRac(rac a, rac b)
{
    if (a.num == 0 || b.num == 0)
        return {0, 1};
    revRac(a);
    revRac(b);

    // Cross-cancel first, so that 65536/3 * 3/65536 never forms a big product.
    int an = a.num, ad = a.den, bn = b.num, bd = b.den;
    const int g1 = mcd(magnitud(an), bd);
    an /= g1;
    bd /= g1;
    const int g2 = mcd(magnitud(bn), ad);
    bn /= g2;
    ad /= g2;

    int ok = 1;
    const int p = prodEnt(an, bn, ok);
    if (!ok)
        informeDesborde(a, " * ", b);
    const int q = prodEnt(ad, bd, ok);
    if (!ok)
        informeDesborde(a, " * ", b);
    return {p, q};
}

rac sumaRac(rac a, rac b)
{
    revRac(a);
    revRac(b);

    int ok = 1;
    const int comun = mcm(a.den, b.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);
    const int x = prodEnt(a.num, comun / a.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);
    const int y = prodEnt(b.num, comun / b.den, ok);
    if (!ok)
        informeDesborde(a, " + ", b);

    // The sum is tested too; the symmetric range keeps -2147483648 out.
    const std::int64_t suma = static_cast<std::int64_t>(x) + y;
    if (suma > 2147483647 || suma < -2147483647) {
        std::printf("\nEntero MUY GRANDE: %d + %d\n", x, y);
        informeDesborde(a, " + ", b);
    }
    return {static_cast<int>(suma), comun};
}

rac menos(rac r) { return {-r.num, r.den}; }

rac inverso(rac r)
{
    if (r.num < 0)
        return {-r.den, -r.num};
    return {r.den, r.num};
}

void escrRac(const rac& r)
{
    if (r.num == 0)
        std::printf("0");
    else if (r.den == 1)
        std::printf("%d", r.num);
    else
        std::printf("%d/%d", r.num, r.den);
}
