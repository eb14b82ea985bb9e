/*
 * Asks for the start-up values at the keyboard. Each prompt reads a line, has the routines of
 * input/texto parse it, and on a refusal rings the bell and asks again, so it returns only with
 * acceptable values. The loops have no exit for the end of input because leeRespuesta ends the run
 * itself.
 */
#include "input/teclado.h"

#include "input/lineas.h"
#include "input/texto.h"
#include "services/salida.h"

#include <cstring>

namespace {

// A start-up answer: 30 characters and the terminator per read.
const int LIMITE_ARRANQUE = 31;

// The prompt of lect_1_0 stands this far to the right.
const int SANGRIA_1_0 = 50;

// Shared by the three prompts and never reset, so campanadas gives the total for the run.
long campanasDadas = 0;

void campana()
{
    ++campanasDadas;
    imprime("\a");
}

} // namespace

int lectEnt(const char* etiqueta, int lo, int hi)
{
    char linea[LIMITE_ARRANQUE];
    while (true) {
        imprime("\n");
        imprime(" %s  =  ", etiqueta);
        leeRespuesta(linea, LIMITE_ARRANQUE);
        int ok;
        const int valor = cad_ent(linea, ok);
        // ok is tested as well as the range because a refused text yields 0, which may lie between
        // lo and hi.
        if (ok == 1 && lo <= valor && valor <= hi)
            return valor;
        campana();
    }
}

int lect_1_0(const char* etiqueta1, const char* etiqueta0)
{
    char linea[LIMITE_ARRANQUE];
    while (true) {
        imprimeLinea("\n");
        imprime(" 1 :  %s\n\n", etiqueta1);
        imprime(" 0 :  %s\n\n", etiqueta0);
        imprime("%*s 1/0  1 ?  ", SANGRIA_1_0, "");
        leeRespuesta(linea, LIMITE_ARRANQUE);
        // Cuts the newline, so that Enter alone, or blanks alone, leaves the empty text that
        // chooses 1.
        quitaCL_E(linea);
        if (linea[0] == '\0')
            return 1;
        // cad_ent would also take 01 or +1 as 1; the length test refuses them.
        if (std::strlen(linea) == 1) {
            int ok;
            const int valor = cad_ent(linea, ok);
            if (ok == 1 && (valor == 0 || valor == 1))
                return valor;
        }
        campana();
    }
}

int lectMatr(Matr A, int m, int n)
{
    char linea[LIMITE_ARRANQUE];
    for (int i = 1; i <= m; ++i) {
        imprimeLinea("\n");
        imprime("FILA %d :", i);
        imprimeLinea("\n");
        for (int j = 1; j <= n; ++j) {
            // A refused entry is asked again by itself; those already stored stay.
            while (true) {
                imprime("elemento[%d][%d] = ", i, j);
                leeRespuesta(linea, LIMITE_ARRANQUE);
                int ok;
                const rac valor = cad_rac(linea, ok);
                if (ok == 1) {
                    A[i - 1][j - 1] = valor;
                    break;
                }
                campana();
                imprimeLinea("\n");
            }
        }
    }
    return 1;
}

long campanadas() { return campanasDadas; }
