// The row operations take a 64-bit short road where no step can fail; this
// checks them, entry by entry, against the plain composition of prodRac and
// sumaRac: the same value, and on overflow the same bytes and status.
#include "ayuda.h"
#include "services/salida.h"
#include "matrix/matr.h"
#include "matrix/filas_normales.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

// Magnitudes around every limit the arithmetic tests, and small ones.
int numeroInteresante(std::mt19937& azar)
{
    static const int bordes[] = {46340, 46341, 65535, 65536, 65537, 1073741823, 1073741824,
                                 2147483646, 2147483647, 99991, 3, 7, 12};
    std::uniform_int_distribution<int> tipo(0, 9), pequeno(-9, 9), borde(0, 12), signo(0, 1);
    if (tipo(azar) < 7)
        return pequeno(azar);
    const int b = bordes[borde(azar)];
    return signo(azar) ? b : -b;
}

rac racionalInteresante(std::mt19937& azar)
{
    std::uniform_int_distribution<int> tipo(0, 9), den(1, 12);
    const int n = numeroInteresante(azar);
    int d = tipo(azar) < 5 ? 1 : den(azar);
    if (tipo(azar) == 0)
        d = (tipo(azar) < 5) ? 65536 : 2147483646;
    return {n, d};
}

// Written out here rather than taken from the program, which it checks.
bool cabeEnElLimite(const rac& r) { return r.num <= 2147483646 && r.num >= -2147483646 && r.den <= 2147483646; }

void escribe(const rac& r) { imprime("=%d/%d", r.num, r.den); }


} // namespace

using FilasRapidas = Aleatoria;

TEST_F(FilasRapidas, SameValuesAndReportsAsThePlainRoad)
{
    int desbordes = 0;
    for (int k = 0; k < 600; ++k) {
        const rac x = racionalInteresante(azar), alfa = racionalInteresante(azar), y = racionalInteresante(azar);
        const std::string nombre = texto(x) + " + " + texto(alfa) + " * " + texto(y);
        caso(nombre);

        const Resultado rapido = resultadoDe([&] {
            rac X[1] = {x}, Y[1] = {y};
            XMasAlfaY(X, alfa, Y, 1);
            revRac(X[0]);
            escribe(X[0]);
        });
        const Resultado llano = resultadoDe([&] {
            rac r = sumaRac(x, prodRac(alfa, y));
            revRac(r);
            escribe(r);
        });
        ASSERT_EQ(rapido.salida, llano.salida) << nombre;
        ASSERT_EQ(rapido.estado, llano.estado) << nombre;
        desbordes += llano.estado == 1;

        // The reduction's own road, on entries in normal form.
        rac xn = x, alfan = alfa, yn = y;
        revRac(xn);
        revRac(alfan);
        revRac(yn);
        const Resultado normal = resultadoDe([&] {
            rac X[1] = {xn}, Y[1] = {yn};
            XMasAlfaYNormal(X, alfan, Y, 1);
            if (!esNormal(X[0]))
                imprime("not in normal form");
            escribe(X[0]);
        });
        ASSERT_EQ(normal.salida, llano.salida) << nombre << " (normal form)";
        ASSERT_EQ(normal.estado, llano.estado) << nombre << " (normal form)";

        // With every entry within the limit too, additions of zero are
        // skipped, and the result says whether the entry still is within.
        if (!(cabeEnElLimite(xn) && cabeEnElLimite(alfan) && cabeEnElLimite(yn)))
            continue;
        const Resultado dentro = resultadoDe([&] {
            rac X[1] = {xn}, Y[1] = {yn};
            const bool siguen = XMasAlfaYNormalDentro(X, alfan, Y, 1, nullptr, 0);
            escribe(X[0]);
            if (siguen != cabeEnElLimite(X[0]))
                imprime(" (wrong answer on the limit)");
        });
        ASSERT_EQ(dentro.salida, llano.salida) << nombre << " (within the limit)";
        ASSERT_EQ(dentro.estado, llano.estado) << nombre << " (within the limit)";

        const Resultado escalado = resultadoDe([&] {
            rac X[1] = {y};
            alfaX(alfa, X, 1);
            escribe(X[0]); // prodRac's result is in normal form: stored the same
        });
        const Resultado producto = resultadoDe([&] { escribe(prodRac(alfa, y)); });
        ASSERT_EQ(escalado.salida, producto.salida) << texto(alfa) << " * " << texto(y);
        ASSERT_EQ(escalado.estado, producto.estado) << texto(alfa) << " * " << texto(y);
    }
    EXPECT_GT(desbordes, 50); // the overflow reports must be exercised too
}
