// The hints: the one strategy's next step from a session's matrix, in the
// class notation with its reason; and hints followed one after another, as
// the program carries them out, reach every goal by the grader's checks in
// no more steps than the generator's reference solution, from random
// matrices of every shape.
#include "ayuda.h"
#include "dialogue/operaciones.h"
#include "generator/referencia.h"
#include "matrix/gauss.h"
#include "metas/formas.h"
#include "metas/pista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Lays the rows end to end, so entry (i, j) lands at i * n + j. The column count comes from the
// first row alone, so the rows must have equal lengths; no rows at all give a 0 x 0 matrix.
Matriz matrizDeFilas(const Filas& f)
{
    Matriz a{static_cast<int>(f.size()), f.empty() ? 0 : static_cast<int>(f[0].size())};
    for (const auto& fila : f)
        a.entradas.insert(a.entradas.end(), fila.begin(), fila.end());
    return a;
}

// The way back from matrizDeFilas. A matrix with rows but no columns keeps its m empty rows, since
// f is sized before any entry is added.
Filas filasDeMatriz(const Matriz& a)
{
    Filas f(static_cast<std::size_t>(a.m));
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            f[static_cast<std::size_t>(i)].push_back(a.en(i, j));
    return f;
}

} // namespace

TEST(Pista, TheNextStepInTheClassNotationAndWhy)
{
    // The expected texts fix how a pivot is chosen and used. Pivot 2 clears a 6 with the whole
    // factor 6/2 = 3, so no division comes first. For a 3 the factor would be 3/2: reducida makes
    // the pivot 1 beforehand, while escalonada subtracts 3/2 of the row directly. With 0, 3 and -2
    // in the column, row 3 is the one brought up.
    const struct {
        std::vector<std::vector<int>> matriz;
        Meta meta;
        const char* texto;
        const char* razon;
    } casos[] = {
        {{{0, 2}, {3, 1}, {1, 4}}, Meta::reducida, "F₁ ↔ F₃", "para subir un pivote no nulo a la fila 1"},
        {{{0, 2}, {3, 1}, {-2, 4}}, Meta::escalonada, "F₁ ↔ F₃", "para subir un pivote no nulo a la fila 1"},
        {{{2, 4}, {1, 3}}, Meta::identidad, "F₁ ↔ F₂", "para subir un pivote 1 a la fila 1"},
        {{{1, 2}, {3, 4}}, Meta::reducida, "F₂ → F₂ − 3·F₁", "para anular la entrada (2,1) bajo el pivote"},
        {{{2, 4}, {6, 3}}, Meta::reducida, "F₂ → F₂ − 3·F₁", "para anular la entrada (2,1) bajo el pivote"},
        {{{2, 3}, {3, 1}}, Meta::reducida, "F₁ → ½·F₁", "para hacer 1 el pivote de la columna 1"},
        {{{2, 3}, {3, 1}}, Meta::escalonada, "F₂ → F₂ − (3/2)·F₁", "para anular la entrada (2,1) bajo el pivote"},
        {{{1, 2}, {0, 1}}, Meta::reducida, "F₁ → F₁ − 2·F₂", "para anular la entrada (1,2) sobre el pivote"},
        {{{1, 2, 3}, {0, 0, 5}, {0, 4, 7}}, Meta::triangular, "F₂ ↔ F₃", "para subir un pivote no nulo a la fila 2"},
        {{{1, 2, 3}, {0, 5, 1}, {0, 7, 2}}, Meta::triangular, "F₃ → F₃ − (7/5)·F₂",
         "para anular la entrada (3,2) bajo el pivote"},
        // Triangular already, though not echelon: nothing to do.
        {{{1, 2}, {0, 0}, {0, 0}}, Meta::triangular, "", "la matriz ya cumple la meta"},
        {{{1, 0}, {0, 1}}, Meta::identidad, "", "la matriz ya cumple la meta"},
        {{{1, 2}, {0, 0}}, Meta::identidad, "", "ninguna operación de filas lleva esta matriz a la meta"},
    };
    for (const auto& c : casos) {
        const Pista p = pistaPara(matrizDeFilas(enteros(c.matriz)), c.meta);
        SCOPED_TRACE(std::string(nombreDeMeta(c.meta)) + ": " + c.texto);
        EXPECT_EQ(p.texto, c.texto);
        EXPECT_EQ(p.razon, c.razon);
        // An empty text stands both for a goal already met and for one out of reach. The state
        // must differ from paso in either case, and only the reason tells a reader which it is.
        EXPECT_EQ(p.estado == Siguiente::Estado::paso, *c.texto != '\0');
    }
    // In the course's letter.
    EXPECT_EQ(pistaPara(matrizDeFilas(enteros({{1, 2}, {3, 4}})), Meta::reducida, {"R"}).texto, "R₂ → R₂ − 3·R₁");
}

// A constant the program's rationals cannot hold, or that its prompt would
// refuse (a numerator or denominator above 2147483646), is no hint.
TEST(Pista, AStepBeyondTheProgramsNumbersIsNone)
{
    // In the first and third cases the pivot 1/2147483647 would have to be multiplied by
    // 2147483647, one above the largest constant allowed. In the second the pivot is already 1,
    // and that same number is the factor that would clear row 2.
    const Filas casos[] = {
        {{{1, 2147483647}, {1, 1}}, {{2147483647, 1}, {1, 1}}},
        {{{1, 1}, {0, 1}}, {{2147483647, 1}, {1, 1}}},
        {{{1, 2147483647}, {0, 1}}, {{0, 1}, {1, 1}}},
    };
    for (const Filas& f : casos) {
        const Pista p = pistaPara(matrizDeFilas(f), Meta::reducida);
        SCOPED_TRACE(p.texto);
        EXPECT_EQ(p.estado, Siguiente::Estado::desborda);
        EXPECT_EQ(p.texto, "");
    }
    // The largest constant a prompt takes is a hint.
    const Filas f = {{{1, 1}, {0, 1}}, {{2147483646, 1}, {1, 1}}};
    EXPECT_EQ(pistaPara(matrizDeFilas(f), Meta::reducida).texto, "F₂ → F₂ − 2147483646·F₁");
}

namespace {

// rango is the number of rows drawn independently, so it must not exceed m; the true rank can come
// out lower when the drawn rows happen to be dependent.
struct Figura {
    const char* nombre;
    int m, n, rango;
    bool fracciones;
};

const Figura FIGURAS[] = {
    {"square", 3, 3, 3, false},      {"wide", 3, 5, 3, false},         {"tall", 5, 3, 3, false},
    {"singular", 4, 4, 3, false},    {"rank deficient", 4, 5, 2, false}, {"rank 1", 4, 4, 1, false},
    {"fractions", 3, 4, 3, true},    {"singular, fractions", 3, 3, 2, true}, {"one row", 1, 4, 1, false},
    {"one column", 4, 1, 1, false},  {"square 5", 5, 5, 5, false},
};

class PistasAlAzar : public Aleatoria {
protected:
    rac entrada(bool fracciones)
    {
        // One entry in four is forced to zero, so that swaps, skipped columns and entries already
        // cleared turn up often; the draw below can give a zero as well.
        if (std::uniform_int_distribution<int>(0, 3)(azar) == 0)
            return {0, 1};
        const int num = std::uniform_int_distribution<int>(-6, 6)(azar);
        const int den = fracciones ? std::uniform_int_distribution<int>(1, 4)(azar) : 1;
        // Numerator and denominator are drawn separately and may share a factor, as in 4/2, hence
        // the call to revRac before the entry is used.
        rac r{num, den};
        revRac(r);
        return r;
    }

    // rango rows drawn, the others integer combinations of them, shuffled.
    Filas matriz(const Figura& f)
    {
        Filas filas;
        for (int i = 0; i < f.rango; ++i) {
            filas.emplace_back();
            for (int j = 0; j < f.n; ++j)
                filas.back().push_back(entrada(f.fracciones));
        }
        // Each added row is a combination of the first rango rows only, so it cannot raise the
        // rank. A row of zeros is possible, when every multiplier drawn is 0.
        while (static_cast<int>(filas.size()) < f.m) {
            std::vector<Fraccion> fila(static_cast<std::size_t>(f.n));
            for (int k = 0; k < f.rango; ++k) {
                const Fraccion veces = entera(std::uniform_int_distribution<int>(-2, 2)(azar));
                for (std::size_t j = 0; j < fila.size(); ++j) {
                    const rac x = filas[static_cast<std::size_t>(k)][j];
                    // The results are dereferenced unchecked because the numbers stay small: for
                    // the integer shapes an entry is at most 3 * 2 * 6 = 36 in size. The narrowing
                    // to int below rests on the same bound.
                    fila[j] = *suma(fila[j], *producto(fraccion(x.num, x.den), veces));
                }
            }
            filas.emplace_back();
            for (const Fraccion& x : fila)
                filas.back().push_back({static_cast<int>(x.num), static_cast<int>(x.den)});
        }
        // Without the shuffle the dependent rows would always be at the bottom, and zero rows
        // would seldom have to be moved down.
        std::shuffle(filas.begin(), filas.end(), azar);
        return filas;
    }
};

// The step as the program takes it: rows 1..m, a constant for code 1 that
// is not 0, another row for codes 2 and 3.
void compruebaAceptable(const Paso& p, int m)
{
    EXPECT_TRUE(1 <= p.i && p.i <= m) << p.i;
    if (p.codigo == CODIGO_MULTIPLICA) {
        EXPECT_NE(p.c.num, 0);
    } else {
        // A failed ASSERT returns from this function only; the caller goes on and still applies
        // the step.
        ASSERT_TRUE(p.codigo == CODIGO_SUMA || p.codigo == CODIGO_INTERCAMBIA) << p.codigo;
        EXPECT_TRUE(1 <= p.j && p.j <= m && p.j != p.i) << p.i << " " << p.j;
        EXPECT_TRUE(p.codigo == CODIGO_INTERCAMBIA || p.c.num != 0);
    }
}

// The step carried out by the program's own row operations; its status.
int aplicaConElPrograma(const Paso& p, Matriz& a)
{
    // The operation works on a fresh copy, and a is assigned only after it has finished, so a step
    // that ends early leaves a as it was. Hints count rows from 1 and Matr from 0, hence the p.i -
    // 1 and p.j - 1.
    const Resultado r = resultadoDe([&] {
        Matr A = matrizDe(filasDeMatriz(a), a.n);
        rac* x = A[p.i - 1];
        if (p.codigo == CODIGO_MULTIPLICA)
            alfaX(p.c, x, a.n);
        else if (p.codigo == CODIGO_SUMA)
            XMasAlfaY(x, p.c, A[p.j - 1], a.n);
        else
            interXY(x, A[p.j - 1], a.n);
        a = copiaDe(A, a.m, a.n);
    });
    return r.estado;
}

// The reduced form according to erf, found independently of the hints. A status other than 0 gives
// nullopt, so the caller must check before dereferencing.
std::optional<Matriz> reducidaPorElPrograma(const Matriz& a)
{
    std::optional<Matriz> r;
    const Resultado hecho = resultadoDe([&] {
        Matr A = matrizDe(filasDeMatriz(a), a.n);
        erf(A, a.m, a.n);
        r = copiaDe(A, a.m, a.n);
    });
    return hecho.estado == 0 ? r : std::nullopt;
}

} // namespace

// Each matrix is taken to each goal by asking for a hint, applying it and asking again from the
// result. The outcome is then compared with the generator's solution, held to the same numeric
// limit, and with the program's own reduction.
TEST_F(PistasAlAzar, FollowedOneByOneTheyReachEveryGoal)
{
    constexpr std::int64_t DEL_PROGRAMA = 2147483647;
    for (const Figura& forma : FIGURAS) {
        for (int vez = 0; vez < 60; ++vez) {
            const Filas inicial = matriz(forma);
            caso(inicial);
            const std::optional<Matriz> reducida = reducidaPorElPrograma(matrizDeFilas(inicial));
            for (Meta meta : METAS) {
                SCOPED_TRACE(std::string(forma.nombre) + ", " + nombreDeMeta(meta));
                Matriz a = matrizDeFilas(inicial);
                std::size_t pasos = 0;
                Pista p = pistaPara(a, meta);
                // Gauss-Jordan's most: a swap, a division and the others
                // cleared for each pivot.
                const std::size_t tope = static_cast<std::size_t>((forma.m + 1) * std::min(forma.m, forma.n));
                bool desbordada = false;
                // The condition lets the count reach tope + 1, so hints that never end fail the
                // assertion below instead of looping forever. For a 3 x 3 matrix tope is 4 * 3 =
                // 12. A step that overflows leaves by the break and is not counted.
                for (; p.estado == Siguiente::Estado::paso && pasos <= tope; p = pistaPara(a, meta), ++pasos) {
                    compruebaAceptable(p.paso, forma.m);
                    EXPECT_EQ(p.texto, pasoEnTexto(p.paso));
                    EXPECT_FALSE(p.razon.empty());
                    if (aplicaConElPrograma(p.paso, a) != 0) {
                        desbordada = true;
                        break;
                    }
                }
                ASSERT_LE(pasos, tope);
                const std::optional<generador::SolucionDeReferencia> referencia =
                    generador::resuelve(tablaDeMatriz(matrizDeFilas(inicial)), meta, {DEL_PROGRAMA, DEL_PROGRAMA});
                // The implication runs one way: if the hints overflow, the reference must have no
                // solution either, but the reference may fail where the hints succeed. In that
                // case there is nothing to measure against and the goal is skipped.
                if (desbordada || p.estado == Siguiente::Estado::desborda) {
                    EXPECT_FALSE(referencia.has_value()) << "the hints overflow where the reference does not";
                }
                if (!referencia)
                    continue;
                EXPECT_LE(pasos, referencia->pasos.size());
                if (p.estado == Siguiente::Estado::inalcanzable) {
                    // Only the identity, from a matrix whose reduced form is not it.
                    EXPECT_EQ(meta, Meta::identidad);
                    // The hints may declare the identity out of reach only once the matrix is
                    // fully reduced, not at the first missing pivot.
                    EXPECT_EQ(faltaParaMeta(Meta::reducida, a, nullptr), "");
                    continue;
                }
                ASSERT_EQ(p.estado, Siguiente::Estado::cumplida);
                ASSERT_TRUE(reducida.has_value());
                // The final matrix is checked against the reduction of the initial one, which row
                // operations must preserve; a matrix of the right shape but unrelated to the start
                // would not do.
                EXPECT_EQ(faltaParaMeta(meta, a, &*reducida), "");
            }
            // Stops at the first matrix that fails, after trying it with every goal, so that one
            // defect is not reported again for up to 660 matrices.
            if (HasFailure())
                return;
        }
    }
}
