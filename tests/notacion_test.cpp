// The usual notation of a step, in text and in LaTeX: a minus for a negative
// constant, a constant 1 left out, fractions as fractions, rows past 9.
#include "notation/notacion.h"

#include <gtest/gtest.h>

TEST(Notacion, StepsInTextAndLatex)
{
    // A step is its kind, the row it changes, the other row and the constant. Kind 2 adds a
    // multiple of the other row, kind 1 scales, with 0 for the other row, and kind 3 exchanges.
    // Constants are reduced and their sign taken out first: 3/-7 gives a minus and 3/7, -6/-4 a
    // plus and 3/2. The last case has the largest int as numerator and cannot be reduced.
    const struct {
        Paso paso;
        const char* texto;
        const char* latex;
    } casos[] = {
        {{2, 2, 1, {8, 1}}, "F₂ → F₂ + 8·F₁", "F_2 \\to F_2 + 8F_1"},
        {{2, 2, 1, {-3, 1}}, "F₂ → F₂ − 3·F₁", "F_2 \\to F_2 - 3F_1"},
        {{2, 3, 1, {1, 1}}, "F₃ → F₃ + F₁", "F_3 \\to F_3 + F_1"},
        {{2, 3, 1, {-1, 1}}, "F₃ → F₃ − F₁", "F_3 \\to F_3 - F_1"},
        {{2, 1, 2, {3, -7}}, "F₁ → F₁ − (3/7)·F₂", "F_1 \\to F_1 - \\frac{3}{7}F_2"},
        {{2, 1, 2, {-6, -4}}, "F₁ → F₁ + (3/2)·F₂", "F_1 \\to F_1 + \\frac{3}{2}F_2"},
        {{1, 1, 0, {1, 2}}, "F₁ → ½·F₁", "F_1 \\to \\frac{1}{2}F_1"},
        {{1, 1, 0, {2, 4}}, "F₁ → ½·F₁", "F_1 \\to \\frac{1}{2}F_1"},
        {{1, 2, 0, {-1, 1}}, "F₂ → −F₂", "F_2 \\to -F_2"},
        {{1, 2, 0, {-2, 3}}, "F₂ → −⅔·F₂", "F_2 \\to -\\frac{2}{3}F_2"},
        {{3, 1, 3, {1, 1}}, "F₁ ↔ F₃", "F_1 \\leftrightarrow F_3"},
        {{3, 12, 20, {1, 1}}, "F₁₂ ↔ F₂₀", "F_{12} \\leftrightarrow F_{20}"},
        {{1, 1, 0, {-2147483647, 2147483646}}, "F₁ → −(2147483647/2147483646)·F₁",
         "F_1 \\to -\\frac{2147483647}{2147483646}F_1"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(pasoEnTexto(c.paso), c.texto);
        EXPECT_EQ(pasoEnLatex(c.paso), c.latex);
    }
}

TEST(Notacion, AnotherLetterAndTheNamesOfTheOtherSteps)
{
    const Notacion renglon{"R"};
    EXPECT_EQ(pasoEnTexto({2, 2, 1, {8, 1}}, renglon), "R₂ → R₂ + 8·R₁");
    // An exchange needs no constant, so it may be left out of the step.
    EXPECT_EQ(pasoEnLatex({3, 1, 2}, renglon), "R_1 \\leftrightarrow R_2");
    EXPECT_EQ(nombreDelEfecto({-1}, Efecto::hecho), "deshacer");
    EXPECT_EQ(nombreDelEfecto({100}, Efecto::reducida), "forma escalonada reducida");
    EXPECT_EQ(nombreDelEfecto({200}, Efecto::noInvertible), "no invertible");
    // A step that has a notation of its own gets an empty name.
    EXPECT_EQ(nombreDelEfecto({2, 1, 2, {1, 1}}, Efecto::hecho), "");
    EXPECT_EQ(racEnLatex({-6, 4}), "-\\frac{3}{2}");
    EXPECT_EQ(racEnTexto({0, -5}), "0");
    // The sign moves from the denominator to the front, here as a plain hyphen, not the longer
    // minus of the steps.
    EXPECT_EQ(racEnTexto({6, -4}), "-3/2");
}
