#pragma once

#include <vector>

using MatrizEntera = std::vector<std::vector<int>>;

// P * L * U with P a permutation, L and U unit triangular with entries in
// {-1, 0, 1}: invertible, with small entries and an integer inverse, so that
// its reduction stays in range.
MatrizEntera matrizDePrueba(unsigned semilla, int n);

// The denominator row i is divided by in the fraction variant of the bench
// matrix, which the reduction cannot keep as integers.
inline int denominadorDeFila(int i) { return i % 3 + 1; }
