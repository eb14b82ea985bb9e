// The same 20 x 20 matrices through the reference exact-rational library,
// for comparison only.
#include "matrices.h"

#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>

namespace {

void cargaMatriz(fmpq_mat_t A, const MatrizEntera& v)
{
    for (slong i = 0; i < fmpq_mat_nrows(A); ++i)
        for (slong j = 0; j < fmpq_mat_ncols(A); ++j)
            fmpq_set_si(fmpq_mat_entry(A, i, j), v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 1);
}

void BM_flint_fmpq_mat_rref20(benchmark::State& estado)
{
    fmpq_mat_t A, B;
    fmpq_mat_init(A, 20, 20);
    fmpq_mat_init(B, 20, 20);
    cargaMatriz(A, matrizDePrueba(2026, 20));
    for (auto _ : estado)
        benchmark::DoNotOptimize(fmpq_mat_rref(B, A));
    fmpq_mat_clear(A);
    fmpq_mat_clear(B);
}

void BM_flint_fmpq_mat_inv20(benchmark::State& estado)
{
    fmpq_mat_t A, B;
    fmpq_mat_init(A, 20, 20);
    fmpq_mat_init(B, 20, 20);
    cargaMatriz(A, matrizDePrueba(2026, 20));
    for (auto _ : estado)
        if (!fmpq_mat_inv(B, A))
            estado.SkipWithError("singular");
    fmpq_mat_clear(A);
    fmpq_mat_clear(B);
}

} // namespace

BENCHMARK(BM_flint_fmpq_mat_rref20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flint_fmpq_mat_inv20)->Unit(benchmark::kMicrosecond);
