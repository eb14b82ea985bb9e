/*
 * Accumulates the digits in 64 bits and applies the sign at the end, so a value beyond int is
 * caught before it is narrowed.
 */
#include "input/dimension.h"

#include <cstdint>
#include <limits>

namespace {
bool esEspacio(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
} // namespace

int dimensionDeTexto(const char* texto)
{
    while (esEspacio(*texto))
        ++texto;
    int signo = 1;
    if (*texto == '+' || *texto == '-')
        signo = *texto++ == '-' ? -1 : 1;

    // One past the largest int is let through here because, negated, it is the smallest int;
    // without a minus the check below refuses it.
    const std::int64_t tope = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t valor = 0;
    for (; *texto >= '0' && *texto <= '9'; ++texto) {
        valor = 10 * valor + (*texto - '0');
        if (valor > tope)
            return 0;
    }
    valor *= signo;
    if (valor > std::numeric_limits<int>::max() || valor < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(valor);
}
