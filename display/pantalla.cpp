#include "display/pantalla.h"

#include "services/proceso.h"
#include "services/salida.h"

#include <cstdint>
#include <cstring>

namespace {

const int SEPARACION = 2;

// r right-aligned in a field of the given width, written at campo; the
// characters written (more than the width when r is wider).
std::size_t campoRac(const rac& r, int ancho, char* campo)
{
    char texto[TEXTO_RAC_MAXIMO];
    const int largo = textoRac(r, texto);
    const int relleno = maxi(ancho - largo, 0);
    std::memset(campo, ' ', static_cast<std::size_t>(relleno));
    std::memcpy(campo + relleno, texto, static_cast<std::size_t>(largo));
    return static_cast<std::size_t>(relleno + largo);
}

// The bytes of one printed row, its newline included: every entry fits its
// column, so each field is exactly its width.
std::uint64_t largoDeLinea(const int* anchos, int n)
{
    std::uint64_t largo = 1;
    for (int j = 0; j < n; ++j)
        largo += static_cast<std::uint64_t>(maxi(anchos[j] + SEPARACION, 0));
    return largo;
}

void escrFila(const rac* fila, const int* anchos, int n, char* linea)
{
    if (linea == nullptr) { // no room for the line: field by field, the same bytes
        for (int j = 0; j < n; ++j) {
            rac r = fila[j];
            escrRacN(r, anchos[j] + SEPARACION);
        }
        escribeBytes("\n", 1);
        return;
    }
    // Laid out in memory and written at once: a large matrix from a data file
    // prints as fast as it reads.
    std::size_t largo = 0;
    for (int j = 0; j < n; ++j)
        largo += campoRac(fila[j], anchos[j] + SEPARACION, linea + largo);
    linea[largo++] = '\n';
    escribeBytes(linea, largo);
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
    char texto[TEXTO_RAC_MAXIMO];
    const int largo = textoRac(r, texto);
    static const char espacios[] = "                                ";
    const int tramo = static_cast<int>(sizeof espacios) - 1;
    for (int relleno = ancho - largo; relleno > 0; relleno -= tramo)
        escribeBytes(espacios, static_cast<std::size_t>(relleno < tramo ? relleno : tramo));
    escribeBytes(texto, static_cast<std::size_t>(largo));
}

int escrMatr(Matr A, int m, int n)
{
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            revRac(A[i][j]);

    // The widths are the printer's own scratch: without them there is no
    // print, and the run ends as when a matrix cannot be had.
    int* anchos = static_cast<int*>(reservaTemporal(static_cast<std::size_t>(n) * sizeof(int)));
    if (anchos == nullptr)
        faltaMemoria();
    maxColCol(A, m, n, anchos);

    const std::uint64_t largo = largoDeLinea(anchos, n);
    char* linea = largo <= SIZE_MAX ? static_cast<char*>(reservaTemporal(static_cast<std::size_t>(largo))) : nullptr;
    for (int i = 0; i < m; ++i)
        escrFila(A[i], anchos, n, linea);
    liberaTemporal(linea);
    liberaTemporal(anchos);
    return 1;
}
