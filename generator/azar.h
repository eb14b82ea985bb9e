#pragma once

#include <cstdint>

namespace generador {

// The generator's own source of chance, written out so that a seed gives
// the same exercises on every system and with every standard library (whose
// distributions and shuffles differ between them). Changing any draw here
// changes the exercises of every seed: see VERSION_GENERADOR.

// One step of splitmix64 on the state: the state advances and a mixed value
// comes out.
std::uint64_t splitmix64(std::uint64_t& estado);

// xoshiro256**, its four words of state filled by splitmix64 from the seed.
class Azar {
public:
    explicit Azar(std::uint64_t semilla);

    std::uint64_t siguiente();

    // A value from 0 to cuantos - 1 (cuantos >= 1), each as likely: values
    // of the last incomplete block are drawn again, never folded onto others.
    std::uint64_t menorQue(std::uint64_t cuantos);

    // From desde to hasta, both included (desde <= hasta).
    int entre(int desde, int hasta);

    // True with probability casos / de (0 <= casos <= de, de >= 1).
    bool suerte(std::uint64_t casos, std::uint64_t de);

private:
    std::uint64_t s[4];
};

} // namespace generador
