// The exercise generator: the time for a class of 30 exercises of 4 x 4,
// and the largest entries seen along 1,000 reference solutions of each
// kind (counters of one iteration each).
#include "generator/ejercicio.h"
#include "generator/programa.h"
#include "generator/textos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

using namespace generador;

namespace {

const ProgramaEnMemoria& programa()
{
    static const ProgramaEnMemoria p;
    return p;
}

Pedido pedido(std::vector<std::string> opciones, std::uint64_t semilla, int cantidad)
{
    opciones.insert(opciones.end(), {"--semilla", std::to_string(semilla), "--cantidad", std::to_string(cantidad), "x"});
    return std::get<Pedido>(leePedido(opciones, 0));
}

// A class in memory, its files included: all but the writing to disk.
void BM_Clase30de4x4(benchmark::State& estado)
{
    std::uint64_t semilla = 1;
    for (auto _ : estado) {
        const Pedido p = pedido({"--filas", "4", "--columnas", "4"}, semilla++, 30);
        const Generacion g = generaEjercicios(p, programa());
        benchmark::DoNotOptimize(archivosDe(p, g.ejercicios, programa()));
    }
    estado.counters["ejercicios"] = benchmark::Counter(30.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Clase30de4x4)->Unit(benchmark::kMillisecond);

// The k-th hundredth of the values.
double centil(std::vector<std::int64_t> v, std::size_t k)
{
    std::sort(v.begin(), v.end());
    return static_cast<double>(v[(v.size() - 1) * k / 100]);
}

// 1,000 exercises, 40 classes of 25 distinct ones: the largest |numerator|
// and denominator along each reference solution (its median, its 90th
// centile and the largest of all), its steps and its tries.
void BM_MayorEnMil(benchmark::State& estado, std::vector<std::string> opciones)
{
    std::vector<std::int64_t> numeradores, denominadores;
    std::int64_t pasos = 0, intentos = 0;
    for (auto _ : estado)
        for (std::uint64_t clase = 1; clase <= 40; ++clase)
            for (const Ejercicio& e : generaEjercicios(pedido(opciones, clase, 25), programa()).ejercicios) {
                numeradores.push_back(e.solucion.mayorNumerador);
                denominadores.push_back(e.solucion.mayorDenominador);
                pasos += static_cast<std::int64_t>(e.solucion.pasos.size());
                intentos += e.intentos;
            }
    estado.counters["num_mediana"] = centil(numeradores, 50);
    estado.counters["num_90"] = centil(numeradores, 90);
    estado.counters["num_max"] = centil(numeradores, 100);
    estado.counters["den_mediana"] = centil(denominadores, 50);
    estado.counters["den_90"] = centil(denominadores, 90);
    estado.counters["den_max"] = centil(denominadores, 100);
    estado.counters["con_fracciones"] =
        static_cast<double>(std::count_if(denominadores.begin(), denominadores.end(), [](std::int64_t d) { return d > 1; })) /
        static_cast<double>(denominadores.size());
    estado.counters["pasos"] = static_cast<double>(pasos) / static_cast<double>(numeradores.size());
    estado.counters["intentos"] = static_cast<double>(intentos) / static_cast<double>(numeradores.size());
}
BENCHMARK_CAPTURE(BM_MayorEnMil, 4x4, std::vector<std::string>{"--filas", "4", "--columnas", "4"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MayorEnMil, 3x5_rango2, std::vector<std::string>{"--filas", "3", "--columnas", "5", "--rango", "2"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MayorEnMil, 4x4_escalonada, std::vector<std::string>{"--filas", "4", "--columnas", "4", "--objetivo", "escalonada"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MayorEnMil, sistema_3x4, std::vector<std::string>{"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MayorEnMil, inversa_3x3, std::vector<std::string>{"--filas", "3", "--columnas", "3", "--tipo", "inversa"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MayorEnMil, 8x8, std::vector<std::string>{"--filas", "8", "--columnas", "8"})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
