// Matrices of integers and small fractions from arbitrary bytes, reduced
// (with the identity beside them, when square) by each road of the
// reduction by name: the integer road, finished by the road of fractions
// where it leaves, and the road of fractions alone. Both must print the same
// reports and leave the same values, or the fuzzer traps.
#include "runner/ejecutor.h"

#include "matrix/con_fracciones.h"
#include "matrix/gauss.h"
#include "rational/entero.h"
#include "services/salida.h"

#include <cstdio>
#include <string>

namespace {

// Entry k: four bytes of value, shifted right by the low five bits of a
// fifth, so that every size comes up, and kept within the limit, as a data
// file's integers are; the fifth's top three bits give some a denominator.
rac entrada(const unsigned char* datos, std::size_t tam, std::size_t k)
{
    unsigned char b[5] = {};
    for (std::size_t t = 0; t < 5; ++t)
        if (1 + 5 * k + t < tam)
            b[t] = datos[1 + 5 * k + t];
    const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                             static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    const std::int32_t corrida = v >> (b[4] % 32);
    rac r{corrida < -ENT_MAX ? -ENT_MAX : (corrida > ENT_MAX ? ENT_MAX : corrida), 1};
    if (b[4] >> 5 >= 4)
        r.den = (b[4] >> 5) - 2; // 2 to 5
    revRac(r); // in normal form, as a printed matrix has it
    return r;
}

std::string corre(const unsigned char* datos, std::size_t tam, int m, int n, void (*camino)(Matr, int, int), int& estado)
{
    // Square ones as [A | I], as the inverse reduces them.
    const int columnas = m == n ? 2 * n : n;
    std::string salida;
    estado = ejecutaCapturando(
        [&] {
            Matr A = creaMatr(m, columnas);
            for (int i = 0; i < m; ++i) {
                for (int j = 0; j < n; ++j)
                    A[i][j] = entrada(datos, tam, static_cast<std::size_t>(i * n + j));
                for (int j = n; j < columnas; ++j)
                    A[i][j] = {j - n == i ? 1 : 0, 1};
            }
            camino(A, m, columnas);
            for (int i = 0; i < m; ++i) {
                for (int j = 0; j < columnas; ++j) {
                    rac r = A[i][j]; // the road of fractions leaves sums unreduced
                    revRac(r);
                    imprime(" %d/%d", r.num, r.den);
                }
            }
        },
        salida);
    return salida;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fijaEntMax();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    if (tam == 0)
        return -1;
    const int m = datos[0] % 5 + 1, n = datos[0] / 5 % 5 + 1;
    int estadoEntero = 0, estadoFracciones = 0;
    const std::string entero = corre(datos, tam, m, n, erfSinFracciones, estadoEntero);
    const std::string fracciones = corre(datos, tam, m, n, erfConFracciones, estadoFracciones);
    if (entero != fracciones || estadoEntero != estadoFracciones)
        __builtin_trap();
    return 0;
}
