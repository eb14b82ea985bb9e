// The same 20 x 20 matrices through the reference exact-rational library,
// for comparison only.
#include "matrices.h"

#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>

namespace {

// The bench matrix as A, and B for the result, for one benchmark's life.
struct Operandos {
    fmpq_mat_t A, B;
    explicit Operandos(bool conDenominadores)
    {
        fmpq_mat_init(A, 20, 20);
        fmpq_mat_init(B, 20, 20);
        const MatrizEntera v = matrizDePrueba(2026, 20);
        for (slong i = 0; i < 20; ++i)
            for (slong j = 0; j < 20; ++j)
                fmpq_set_si(fmpq_mat_entry(A, i, j), v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                            conDenominadores ? static_cast<ulong>(denominadorDeFila(static_cast<int>(i))) : 1);
    }
    ~Operandos()
    {
        fmpq_mat_clear(A);
        fmpq_mat_clear(B);
    }
};

void BM_flint_fmpq_mat_rref20(benchmark::State& estado)
{
    Operandos o(estado.range(0) != 0);
    for (auto _ : estado)
        benchmark::DoNotOptimize(fmpq_mat_rref(o.B, o.A));
}

void BM_flint_fmpq_mat_inv20(benchmark::State& estado)
{
    Operandos o(estado.range(0) != 0);
    for (auto _ : estado)
        if (!fmpq_mat_inv(o.B, o.A))
            estado.SkipWithError("singular");
}

} // namespace

BENCHMARK(BM_flint_fmpq_mat_rref20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flint_fmpq_mat_inv20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
