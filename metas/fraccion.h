#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Exact arithmetic wider than the program's, for the generator's search and
// the strategy of the goals: 64-bit fractions, always in lowest terms with a
// positive denominator. Their values stay small (the exercises' bounds, the
// program's 32-bit rationals), so a result that does not fit is simply no
// result.
struct Fraccion {
    std::int64_t num = 0;
    std::int64_t den = 1;

    bool operator==(const Fraccion&) const = default;
};

inline Fraccion entera(std::int64_t v) { return {v, 1}; }

// num/den in lowest terms (den != 0).
Fraccion fraccion(std::int64_t num, std::int64_t den);

std::optional<Fraccion> suma(Fraccion a, Fraccion b);
std::optional<Fraccion> producto(Fraccion a, Fraccion b);
Fraccion opuesta(Fraccion a);
Fraccion reciproca(Fraccion a); // a != 0

// As typed at the program's prompts and written in its data files: -7/2, 3.
std::string texto(Fraccion a);

// A matrix of fractions, row by row.
using Tabla = std::vector<std::vector<Fraccion>>;

Tabla tablaDe(const std::vector<std::vector<int>>& enteros);
int filasDe(const Tabla& t);
int columnasDe(const Tabla& t);
