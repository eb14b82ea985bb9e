#include "input/archivo.h"

#include "input/dimension.h"
#include "input/texto.h"
#include "services/plataforma.h"
#include "services/salida.h"

namespace {

// The separators: the space, the newline, the comma and the end of file, to
// which a byte 255 counts as well (getc's end of file, read as a byte).
bool esSeparador(int c) { return c == ' ' || c == '\n' || c == ',' || c == EOF || c == 255; }

bool esFin(int c) { return c == EOF || c == 255; }

} // namespace

void escrAviso()
{
    imprimeLinea("\n");
    imprimeLinea("El archivo de datos debe tener las siguiente forma:\n");
    imprimeLinea("m  n\na11 a12 ... a1n\na21 a22 ... a2n\n ...\nam1 am2 ... amn");
    imprimeLinea("\nPor ejemplo:\n\n2  3\n1.1    2.3  3\n4.5 6 7.11\n");
}

int subcd1_deArch(std::FILE* archivo, char* token, int N)
{
    if (N < 1) {
        imprimeLinea("ERROR: subcd1_deArch: N < 1.");
        return -2;
    }
    token[0] = '\0';

    int c;
    do {
        c = leeByte(archivo);
        if (esFin(c))
            return 0;
    } while (esSeparador(c));

    // The count stops at N + 1: past that only "too long" matters.
    int cuenta = 0;
    while (!esSeparador(c)) {
        if (cuenta < N)
            token[cuenta] = static_cast<char>(c);
        if (cuenta <= N)
            ++cuenta;
        c = leeByte(archivo);
    }
    if (cuenta > N) {
        token[N] = '\0';
        return -1;
    }
    token[cuenta] = '\0';
    return 1;
}

void leeDimensiones(std::FILE* archivo, int& m, int& n)
{
    char token[LARGO_TOKEN + 1];
    subcd1_deArch(archivo, token, LARGO_TOKEN);
    m = dimensionDeTexto(token);
    subcd1_deArch(archivo, token, LARGO_TOKEN);
    n = dimensionDeTexto(token);
}

int lectMatr(std::FILE* archivo, Matr A, int m, int n)
{
    char token[LARGO_TOKEN + 1];
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            subcd1_deArch(archivo, token, LARGO_TOKEN);
            int ok;
            A[i][j] = cad_rac(token, ok);
            if (ok != 1) {
                imprime("ERROR: la cadena  %s  NO es un racional.\n\n", token);
                return 0;
            }
        }
    }
    return 1;
}
