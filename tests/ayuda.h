#pragma once

#include "matrix/matr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// What a piece of code printed, and how its process ended.
struct Resultado {
    std::string salida;
    int estado;
};

// Runs f with its output captured; a normal return from f counts as status
// 0, and an end of the run (an overflow, no memory) gives its status.
Resultado resultadoDe(const std::function<void()>& f);

// What f printed.
std::string capturaSalida(const std::function<void()>& f);

// The memory the tests take the process to have: OPFILAS_MEMORIA bytes when
// set, so that the tests can be run as on a larger machine; 0 (what the
// system says) otherwise.
std::uint64_t memoriaDeLasPruebas();

using Filas = std::vector<std::vector<rac>>;
Matr matrizDe(const Filas& filas, int cols);
Filas filasDe(Matr A, int m, int n);
// Rows of integers, each as n/1.
Filas enteros(const std::vector<std::vector<int>>& v);

bool operator==(const rac& a, const rac& b);
std::string texto(const rac& r);
void PrintTo(const rac& r, std::ostream* os);

// Every randomized test: its generator is seeded from OPFILAS_SEMILLA when
// set (else a fixed seed), and a failure shows the seed and the last input
// the test named with caso(), so that the case can be replayed.
class Aleatoria : public testing::Test {
protected:
    const std::uint32_t semilla;
    std::mt19937 azar;
    Aleatoria();
    void caso(const std::string& entrada) { actual = entrada; }
    void caso(const Filas& filas);
    void TearDown() override;

private:
    std::string actual;
};

// A file's bytes as they are.
std::string leeTodo(const std::filesystem::path& ruta);

// A folder of the test's own, made empty before it and gone after it, for
// tests that walk real folders.
class ConCarpeta : public testing::Test {
protected:
    std::filesystem::path raiz;

    void SetUp() override;
    void TearDown() override;
    // A file under raiz, its folders made.
    void escribe(const std::filesystem::path& relativa, const std::string& bytes);
};
