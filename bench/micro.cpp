// Micro-benchmarks of the arithmetic, the parser, the printer, the engine on
// 20 x 20 matrices and the data-file reader.
#include "matrices.h"

#include "display/pantalla.h"
#include "input/archivo.h"
#include "input/texto.h"
#include "matrix/gauss.h"
#include "rational/entero.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Standard output goes to /dev/null while a printing benchmark runs.
struct SalidaNula {
    int guardada;
    SalidaNula()
    {
        // Text printed earlier may still sit in the stdio buffer; it has to leave before
        // descriptor 1 changes, or it would end up in /dev/null.
        std::fflush(stdout);
        guardada = dup(STDOUT_FILENO);
        const int nula = open("/dev/null", O_WRONLY);
        dup2(nula, STDOUT_FILENO);
        // Descriptor 1 now refers to /dev/null by itself, so this second one is not needed.
        close(nula);
    }
    ~SalidaNula()
    {
        // The benchmark's last output may still be buffered. Flushing before descriptor 1 is put
        // back sends it to /dev/null; the other order would let it out on the real output.
        std::fflush(stdout);
        dup2(guardada, STDOUT_FILENO);
        close(guardada);
    }
};

// With conDenominadores, row i divided by denominadorDeFila(i), each entry
// in normal form as a printed matrix has it.
Matr matrizDe(const MatrizEntera& v, bool conDenominadores = false)
{
    const int n = static_cast<int>(v.size());
    Matr A = creaMatr(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            A[i][j] = {v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], conDenominadores ? denominadorDeFila(i) : 1};
            revRac(A[i][j]);
        }
    }
    return A;
}

// A 20 x 20 matrix of typical small fractions.
Matr fracciones20()
{
    Matr A = creaMatr(20, 20);
    // Numerators run from -9 to 9 and denominators from 1 to 9. The entries are stored as
    // computed, not reduced: A[0][1] is -6/3.
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            A[i][j] = {(i * 7 + j * 3) % 19 - 9, (i + 2 * j) % 9 + 1};
    return A;
}

// Negative, whole and zero operands, a sum that cancels to zero (-1/2 + 1/2) and products that
// need reducing, such as 3/4 * 2/9 = 6/36 = 1/6.
const rac pares[][2] = {
    {{3, 4}, {2, 9}}, {{-5, 7}, {7, 10}}, {{1, 1}, {-3, 1}}, {{12, 5}, {5, 6}},
    {{-1, 2}, {1, 2}}, {{9, 1}, {4, 1}}, {{7, 3}, {-6, 5}}, {{0, 1}, {5, 7}},
};

void BM_prodRac(benchmark::State& estado)
{
    for (auto _ : estado)
        for (const auto& p : pares)
            benchmark::DoNotOptimize(prodRac(p[0], p[1]));
    // The 8 is the number of pairs in the table above and has to follow it if pairs are added or
    // removed.
    estado.SetItemsProcessed(estado.iterations() * 8);
}

void BM_sumaRac(benchmark::State& estado)
{
    for (auto _ : estado)
        for (const auto& p : pares)
            benchmark::DoNotOptimize(sumaRac(p[0], p[1]));
    estado.SetItemsProcessed(estado.iterations() * 8);
}

// Unreduced operands, so that every call goes through mcd for real.
void BM_sumaRac_conMcd(benchmark::State& estado)
{
    const rac a{6, 8}, b{10, 12};
    for (auto _ : estado)
        benchmark::DoNotOptimize(sumaRac(a, b));
}

void BM_cad_rac(benchmark::State& estado)
{
    // Whole numbers and fractions, with and without a sign, one value close to the top of a 32-bit
    // int and one with a trailing carriage return. The item count below relies on there being
    // eight.
    const char* tokens[] = {"3", "-12", "5/7", "-123/456", "2147483646", "0", "+9/10", "17\r"};
    for (auto _ : estado)
        for (const char* t : tokens) {
            int ok;
            benchmark::DoNotOptimize(cad_rac(t, ok));
        }
    estado.SetItemsProcessed(estado.iterations() * 8);
}

void BM_escrMatr20(benchmark::State& estado)
{
    Matr A = fracciones20();
    // Lives until the function returns, so standard output is back in place when the benchmark
    // library reports its results.
    SalidaNula nula;
    for (auto _ : estado)
        escrMatr(A, 20, 20);
}

// Code 2 on a 20 x 20 matrix and the print that follows it; the matrix is
// restored each time so that its entries do not grow.
void BM_operacionEImpresion20(benchmark::State& estado)
{
    Matr original = fracciones20(), A = creaMatr(20, 20);
    SalidaNula nula;
    for (auto _ : estado) {
        A_iglB(A, original, 20, 20);
        XMasAlfaY(A[3], {-5, 7}, A[11], 20);
        escrMatr(A, 20, 20);
    }
}

void BM_erf20(benchmark::State& estado)
{
    Matr original = matrizDe(matrizDePrueba(2026, 20), estado.range(0) != 0), A = creaMatr(20, 20);
    for (auto _ : estado) {
        // Each pass starts again from the untouched original, since a second reduction would
        // otherwise start from the first one's result. The copy is inside the timed loop and
        // counts in the figure.
        A_iglB(A, original, 20, 20);
        erf(A, 20, 20);
    }
}

void BM_inversa20(benchmark::State& estado)
{
    Matr original = matrizDe(matrizDePrueba(2026, 20), estado.range(0) != 0), A = creaMatr(20, 20);
    for (auto _ : estado) {
        A_iglB(A, original, 20, 20);
        if (inversa(A, 20) != 1)
            estado.SkipWithError("singular");
    }
}

void BM_lecturaArchivo1000(benchmark::State& estado)
{
    const std::string nombre = "/tmp/opfilas-bench-1000.txt";
    {
        // The file is written and closed before the timed loop: 1000 rows of fractions with
        // numerators from -99 to 99 and denominators from 1 to 97, the first being -99/1.
        std::FILE* f = std::fopen(nombre.c_str(), "w");
        std::fprintf(f, "1000 1000\n");
        for (int i = 0; i < 1000; ++i)
            for (int j = 0; j < 1000; ++j)
                std::fprintf(f, "%d/%d%c", (i * 31 + j * 17) % 199 - 99, (i + j) % 97 + 1, j == 999 ? '\n' : ' ');
        std::fclose(f);
    }
    for (auto _ : estado) {
        std::FILE* f = std::fopen(nombre.c_str(), "r");
        int m, n;
        leeDimensiones(f, m, n);
        Matr A = creaMatr(1000, 1000);
        if (lectMatr(f, A, 1000, 1000) != 1)
            estado.SkipWithError("refused");
        std::fclose(f);
        // The matrix is allocated anew in each pass, unlike in the other benchmarks, so it is
        // released here, rows first, because the row pointers are stored in A.
        for (int i = 0; i < 1000; ++i)
            std::free(A[i]);
        std::free(A);
    }
    estado.SetItemsProcessed(estado.iterations() * 1000000);
    std::remove(nombre.c_str());
}

} // namespace

BENCHMARK(BM_prodRac);
BENCHMARK(BM_sumaRac);
BENCHMARK(BM_sumaRac_conMcd);
BENCHMARK(BM_cad_rac);
BENCHMARK(BM_escrMatr20);
BENCHMARK(BM_operacionEImpresion20);
// Argument 0: the bench matrix; 1: its fraction variant.
BENCHMARK(BM_erf20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_inversa20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lecturaArchivo1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Comes before any benchmark runs, so that their arithmetic works with what it sets; this call
    // is why the program has its own main.
    fijaEntMax();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
