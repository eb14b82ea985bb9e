#include "display/pantalla.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int SEPARACION = 2;

// The characters escrRac prints for r, added to the line.
void anadeRac(std::string& linea, const rac& r)
{
    if (r.num == 0) {
        linea.push_back('0');
        return;
    }
    char cifras[12]; // a sign and ten digits
    linea.append(cifras, std::to_chars(cifras, cifras + sizeof cifras, r.num).ptr);
    if (r.den != 1) {
        linea.push_back('/');
        linea.append(cifras, std::to_chars(cifras, cifras + sizeof cifras, r.den).ptr);
    }
}

} // namespace

int maxi(int a, int b) { return a < b ? b : a; }

int numColEnt(int a)
{
    if (a == 0)
        return 1;
    std::int64_t magnitud = a < 0 ? -static_cast<std::int64_t>(a) : a;
    int cifras = a < 0 ? 1 : 0;
    for (; magnitud > 0; magnitud /= 10)
        ++cifras;
    return cifras;
}

int numColRac(rac r)
{
    if (r.num == 0)
        return 1;
    if (r.den == 1)
        return numColEnt(r.num);
    return numColEnt(r.num) + numColEnt(r.den) + 1;
}

void maxColCol(Matr A, int m, int n, int* anchos)
{
    for (int j = 0; j < n; ++j) {
        int ancho = -1;
        for (int i = 0; i < m; ++i)
            ancho = maxi(ancho, numColRac(A[i][j]));
        anchos[j] = ancho;
    }
}

void escrRacN(rac& r, int ancho)
{
    for (int k = numColRac(r); k < ancho; ++k)
        std::putchar(' ');
    escrRac(r);
}

int escrMatr(Matr A, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            revRac(A[i][j]);

    std::vector<int> anchos(static_cast<std::size_t>(n));
    maxColCol(A, m, n, anchos.data());

    // Each row is laid out in memory and written at once: a large matrix from
    // a data file prints as fast as it reads.
    std::string linea;
    for (int i = 0; i < m; ++i) {
        linea.clear();
        for (int j = 0; j < n; ++j) {
            const int campo = anchos[static_cast<std::size_t>(j)] + SEPARACION;
            linea.append(static_cast<std::size_t>(maxi(campo - numColRac(A[i][j]), 0)), ' ');
            anadeRac(linea, A[i][j]);
        }
        linea.push_back('\n');
        std::fwrite(linea.data(), 1, linea.size(), stdout);
    }
    return 1;
}
