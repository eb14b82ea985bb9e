/*
 * Writes a worked solution as plain text. Both solucionEnTexto functions end in escrita, which
 * gets this format's writers in the table TEXTO; the one that takes a Historia first makes a
 * Cadena of it with cadenaDe. Matrices are laid out here, while arrows and the whole document go
 * through flechaPlana and documentoPlano.
 */
#include "solution/solucion.h"

#include "display/pantalla.h"
#include "solution/avisos.h"
#include "solution/recorrido.h"

#include <utility>
#include <vector>

namespace solucion {

namespace {

const int SEPARACION = 2; // as the program prints a matrix

// The program's own fields: each column right-aligned, two wider than its
// widest entry; with a bar, a column of its own before the last barra.
std::string matrizEnTexto(const Matriz& a, int barra)
{
    std::vector<int> anchos(static_cast<std::size_t>(a.n), 0);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i)
            anchos[static_cast<std::size_t>(j)] = maxi(anchos[static_cast<std::size_t>(j)], numColRac(a.en(i, j)));
    // The bar goes before column n - barra: for n = 5 and barra = 2, before column 3, counted from
    // 0. When barra is outside 1 to n - 1, corte is -1, which no j equals.
    const int corte = barra > 0 && barra < a.n ? a.n - barra : -1;
    std::string t;
    for (int i = 0; i < a.m; ++i) {
        for (int j = 0; j < a.n; ++j) {
            if (j == corte)
                t += std::string(SEPARACION, ' ') + "|";
            char entrada[TEXTO_RAC_MAXIMO];
            const int largo = textoRac(a.en(i, j), entrada);
            // In a column 3 wide, an entry of 1 character gets 3 + 2 - 1 = 4 spaces.
            t += std::string(static_cast<std::size_t>(maxi(anchos[static_cast<std::size_t>(j)] + SEPARACION - largo, 0)), ' ');
            t.append(entrada, static_cast<std::size_t>(largo));
        }
        t += "\n";
    }
    return t;
}

std::string flechaEnTexto(const Eslabon& eslabon, const Notacion& notacion)
{
    return flechaPlana(eslabon, notacion, pasoEnTexto, "\n");
}

std::string documentoEnTexto(const Partes& partes, const Opciones&) { return documentoPlano("", partes); }

const Escritor TEXTO = {nombreLegible, matrizEnTexto, flechaEnTexto, pasoEnTexto, documentoEnTexto, &SISTEMA_EN_TEXTO};

} // namespace

std::string solucionEnTexto(const Historia& hist, const Opciones& opciones)
{
    return solucionEnTexto(cadenaDe(hist, false), opciones);
}

std::string solucionEnTexto(Cadena cadena, const Opciones& opciones) { return escrita(std::move(cadena), opciones, TEXTO); }

} // namespace solucion
