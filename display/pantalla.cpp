#include "display/pantalla.h"
#include "rational/salida.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int SEPARACION = 2;

// r right-aligned in a field of the given width, added to the line.
void anadeCampo(std::string& linea, const rac& r, int ancho)
{
    char texto[24];
    const int largo = textoRac(r, texto);
    linea.append(static_cast<std::size_t>(maxi(ancho - largo, 0)), ' ');
    linea.append(texto, static_cast<std::size_t>(largo));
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
    std::string campo;
    anadeCampo(campo, r, ancho);
    escribeBytes(campo.data(), campo.size());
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
        for (int j = 0; j < n; ++j)
            anadeCampo(linea, A[i][j], anchos[static_cast<std::size_t>(j)] + SEPARACION);
        linea.push_back('\n');
        escribeBytes(linea.data(), linea.size());
    }
    return 1;
}
