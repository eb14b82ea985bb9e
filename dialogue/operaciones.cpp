/*
 * Runs the menu loop of a session and applies the chosen row operations in place on the working
 * matrix. An accepted code leads to the questions for its rows and constant, then cuenta::pide
 * announces the step, the matrix routine changes A, and the result is printed before
 * cuenta::termina reports it. B holds the matrix as it was before the latest multiplication, sum
 * or exchange, which is what undo copies back. Code 0, the reduction and an attempted inversion of
 * a square matrix end the loop; the other codes return to the menu.
 */
#include "dialogue/operaciones.h"

#include "dialogue/sucesos.h"

#include "display/pantalla.h"
#include "input/lineas.h"
#include "input/texto.h"
#include "matrix/gauss.h"
#include "services/proceso.h"
#include "services/salida.h"

namespace {

const int LIMITE_MENU = 10;     // 9 characters and the terminator
// A row number or a constant: 29 characters and the terminator per read.
const int LIMITE_FILA_O_CONSTANTE = 30;

// The menu's prompt stands this far to the right.
const int SANGRIA_MENU = 45;

// Padded so that their equals sign falls in the same column as that of PREGUNTA_C; the short pair
// serves the exchange, which asks for no constant.
const char PREGUNTA_I_LARGA[] = " i               = ";
const char PREGUNTA_J_LARGA[] = " j               = ";
const char PREGUNTA_I_CORTA[] = " i  = ";
const char PREGUNTA_J_CORTA[] = " j  = ";
const char PREGUNTA_C[] = " c (un racional) = ";

// Messages, printed as lines (each then gets one newline more).
const char I_ERRONEO[] = "\n i  ERRONEO.\n";
const char J_ERRONEO[] = "\n j  ERRONEO.\n";
const char C_ERRONEO[] = "\n c  ERRONEO.\n";
const char FILAS_IGUALES[] = " i y j deben ser diferentes.\n";

// A row number from 1 to m, asked until valid; the row index it designates.
int leeFila(const char* pregunta, const char* erroneo, Pregunta cual, int m)
{
    char linea[LIMITE_FILA_O_CONSTANTE];
    while (true) {
        imprime("%s", pregunta);
        leeRespuesta(linea, LIMITE_FILA_O_CONSTANTE);
        int ok;
        const int fila = cad_ent(linea, ok);
        // With m = 3, "3" gives index 2, while "0" and "4" are refused. Callers can index A with
        // the result unchecked.
        if (ok == 1 && 1 <= fila && fila <= m)
            return fila - 1;
        cuenta::rechaza(cual);
        imprimeLinea(erroneo);
    }
}

// A rational other than zero, asked until valid.
rac leeConstante()
{
    char linea[LIMITE_FILA_O_CONSTANTE];
    while (true) {
        imprime("%s", PREGUNTA_C);
        leeRespuesta(linea, LIMITE_FILA_O_CONSTANTE);
        int ok;
        const rac c = cad_rac(linea, ok);
        // Zero is refused because multiplying a row by it would wipe the row out, which is no
        // elementary operation.
        if (ok == 1 && c.num != 0)
            return c;
        cuenta::rechaza(Pregunta::constante);
        imprimeLinea(C_ERRONEO);
    }
}

void multiplicaFila(Matr A, int m, int n)
{
    imprimeLinea("\n Fila_i' = c * Fila_i ,  con  c  no nulo.\n");
    const int i = leeFila(PREGUNTA_I_LARGA, I_ERRONEO, Pregunta::filaI, m);
    const rac c = leeConstante();
    // Announced before the arithmetic, so that an overflow inside alfaX belongs to a step the
    // listener already knows. Rows go out numbered from 1, and 0 stands for the row j this step
    // lacks.
    cuenta::pide({CODIGO_MULTIPLICA, i + 1, 0, c});
    alfaX(c, A[i], n);
}

void sumaMultiplo(Matr A, int m, int n)
{
    imprimeLinea("\n Fila_i' = Fila_i + c * Fila_j.\n");
    while (true) {
        const int i = leeFila(PREGUNTA_I_LARGA, I_ERRONEO, Pregunta::filaI, m);
        const rac c = leeConstante();
        const int j = leeFila(PREGUNTA_J_LARGA, J_ERRONEO, Pregunta::filaJ, m);
        // The same row twice is not a valid sum: with c = -1 it would turn the row into zeros. A
        // refusal asks for both rows and the constant again, not just for j.
        if (i != j) {
            cuenta::pide({CODIGO_SUMA, i + 1, j + 1, c});
            XMasAlfaY(A[i], c, A[j], n);
            return;
        }
        cuenta::rechaza(Pregunta::filasIguales);
        imprimeLinea(FILAS_IGUALES);
    }
}

void intercambiaFilas(Matr A, int m, int n)
{
    imprimeLinea("\n Fila_i  <-->  Fila_j.\n");
    while (true) {
        const int i = leeFila(PREGUNTA_I_CORTA, I_ERRONEO, Pregunta::filaI, m);
        const int j = leeFila(PREGUNTA_J_CORTA, J_ERRONEO, Pregunta::filaJ, m);
        if (i != j) {
            // No constant is given, so the step keeps its default of 1/1.
            cuenta::pide({CODIGO_INTERCAMBIA, i + 1, j + 1});
            interXY(A[i], A[j], n);
            return;
        }
        cuenta::rechaza(Pregunta::filasIguales);
        imprimeLinea(FILAS_IGUALES);
    }
}

} // namespace

int menu1()
{
    char linea[LIMITE_MENU];
    while (true) {
        imprime("\n");
        imprime("    -1 : deshacer operacion anterior.\n");
        imprime("     0 : salir.\n");
        imprime("     1 : multiplicar una fila por una constante no nula.\n");
        imprime("     2 : sumar a una fila un multiplo de otra.\n");
        imprime("     3 : intercambiar dos filas.\n");
        imprime("%*s    -1, 0, ..., 3  ?  ", SANGRIA_MENU, "");
        leeRespuesta(linea, LIMITE_MENU);
        int ok;
        const int codigo = cad_ent(linea, ok);
        // Besides the listed range -1 to 3, the unlisted codes 100 and 200 are accepted. Anything
        // else, such as 4 or text that does not parse, shows the whole menu again without an error
        // line.
        if (ok == 1 && ((CODIGO_DESHACER <= codigo && codigo <= CODIGO_INTERCAMBIA) || codigo == CODIGO_REDUCIDA ||
                        codigo == CODIGO_INVERSA))
            return codigo;
        cuenta::rechaza(Pregunta::menu);
    }
}

void todo(Matr A, int m, int n, Matr B)
{
    // Gives undo something to restore from the start: used before any operation, it leaves the
    // matrix as it was.
    A_iglB(B, A, m, n);
    while (true) {
        const int codigo = menu1();
        Efecto efecto = Efecto::hecho;
        switch (codigo) {
        case CODIGO_DESHACER:
            cuenta::pide({CODIGO_DESHACER});
            // B is not changed, so a second undo in a row has no further effect; there is no redo.
            A_iglB(A, B, m, n);
            break;
        case CODIGO_SALIR:
            cuenta::fin(Fin::codigo0, ESTADO_BIEN);
            return;
        case CODIGO_MULTIPLICA:
            // The copy has to precede the operation, which overwrites A.
            A_iglB(B, A, m, n);
            multiplicaFila(A, m, n);
            break;
        case CODIGO_SUMA:
        case CODIGO_INTERCAMBIA:
            // With one row no pair of different rows exists.
            if (m == 1) {
                // This path leaves B alone, so a later undo still goes back to before the last
                // operation that was carried out. The break leaves only the switch, and the matrix
                // is printed again below.
                cuenta::pide({codigo});
                imprimeLinea("\n La matriz tiene una sola fila.\n");
                efecto = Efecto::unaSolaFila;
                break;
            }
            A_iglB(B, A, m, n);
            if (codigo == CODIGO_SUMA)
                sumaMultiplo(A, m, n);
            else
                intercambiaFilas(A, m, n);
            break;
        case CODIGO_REDUCIDA:
            cuenta::pide({CODIGO_REDUCIDA});
            // No copy is saved in B, since the session ends after this result and undo can no
            // longer be asked for.
            erf(A, m, n);
            imprimeLinea("\n Matriz escalonada reducida.\n");
            escrMatr(A, m, n);
            imprime("\n");
            cuenta::termina(Efecto::reducida, A, m, n);
            cuenta::fin(Fin::codigo100, ESTADO_BIEN);
            return;
        case CODIGO_INVERSA:
            cuenta::pide({CODIGO_INVERSA});
            // Goes back to the menu with A untouched, unlike a singular matrix, which ends the
            // loop.
            if (m != n) {
                imprimeLinea("\n La matriz no es cuadrada.\n");
                efecto = Efecto::noCuadrada;
                break;
            }
            if (inversa(A, n) == 1) {
                imprimeLinea("\n Inversa.\n");
                escrMatr(A, m, n);
                imprime("\n");
                cuenta::termina(Efecto::inversa, A, m, n);
            } else {
                imprimeLinea("\n Matriz no invertible.\n");
                cuenta::termina(Efecto::noInvertible, A, m, n);
            }
            cuenta::fin(Fin::codigo200, ESTADO_BIEN);
            return;
        }
        imprime("\n");
        // Printing comes before telling the listener because escrMatr normalises the entries in
        // place, and termina is to receive them in that form.
        escrMatr(A, m, n);
        cuenta::termina(efecto, A, m, n);
    }
}
