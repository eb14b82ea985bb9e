/*
 * Spreads a 64-bit seed over four state words, then turns each step of that state into whole
 * numbers: siguiente feeds menorQue, and menorQue feeds entre and suerte.
 */
#include "generator/azar.h"

namespace generador {

namespace {

// k must lie between 1 and 63, since shifting by 64 is undefined.
std::uint64_t rota(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

std::uint64_t splitmix64(std::uint64_t& estado)
{
    std::uint64_t z = (estado += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

Azar::Azar(std::uint64_t semilla)
{
    for (std::uint64_t& palabra : s)
        palabra = splitmix64(semilla);
}

std::uint64_t Azar::siguiente()
{
    const std::uint64_t resultado = rota(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rota(s[3], 45);
    return resultado;
}

std::uint64_t Azar::menorQue(std::uint64_t cuantos)
{
    // 2^64 mod cuantos values at the bottom would make the small residues
    // likelier: they are the ones drawn again.
    const std::uint64_t sobrantes = (0 - cuantos) % cuantos;
    // For cuantos = 10, sobrantes is 6: draws 0 to 5 are repeated, leaving a whole number of tens.
    std::uint64_t x;
    do
        x = siguiente();
    while (x < sobrantes);
    return x % cuantos;
}

int Azar::entre(int desde, int hasta)
{
    // Widened first, so the full int range does not overflow.
    const auto ancho = static_cast<std::uint64_t>(static_cast<std::int64_t>(hasta) - desde) + 1;
    return static_cast<int>(desde + static_cast<std::int64_t>(menorQue(ancho)));
}

bool Azar::suerte(std::uint64_t casos, std::uint64_t de) { return menorQue(de) < casos; }

} // namespace generador
