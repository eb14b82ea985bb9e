#pragma once

#include "matrix/matr.h"

// What happens in a session, told as it happens to whoever listens: the
// runner of sessions in memory, the page. The dialogue alone tells it; the
// terminal program listens to nothing, and then telling costs a test of a
// pointer. The matrices told are the ones just printed, in normal form.

// Where the matrix came from.
enum class Origen { teclado, archivo };

// A step asked at the menu, its answers accepted: the code, its rows as the
// user numbers them (0 when the code takes none) and its constant (1 when
// it takes none).
struct Paso {
    int codigo;
    int i = 0, j = 0;
    rac c = {1, 1};
};

// What a step gave.
enum class Efecto {
    hecho,        // an operation or an undo: the matrix after it
    reducida,     // code 100: the reduced row-echelon form
    inversa,      // code 200: the inverse
    noInvertible, // code 200 on a singular matrix, left unchanged
    noCuadrada,   // code 200 on a matrix that is not square: nothing done
    unaSolaFila,  // codes 2 and 3 with one row: nothing done
};

// An answer refused and asked again, by its question: the start-up ones
// (the source, the dimensions, an entry), then the loop's.
enum class Pregunta { fuente, filas, columnas, elemento, menu, filaI, filaJ, constante, filasIguales };

// How a session ended.
enum class Fin {
    codigo0,
    codigo100,
    codigo200,
    archivoRechazado,   // not found, bad dimensions or a bad entry
    dimensionCero,      // 0 typed as a dimension
    finDeEntrada,       // no answer where one was due
    sinMemoria,
    desbordamiento,     // an overflow, in the step under way
};

class Oyente {
public:
    virtual ~Oyente() = default;
    // The matrix read and first printed; archivo is empty for the keyboard.
    virtual void inicio(Origen origen, const char* archivo, Matr A, int m, int n) = 0;
    virtual void pide(const Paso& paso) = 0;
    virtual void termina(Efecto efecto, Matr A, int m, int n) = 0;
    virtual void rechaza(Pregunta pregunta) = 0;
    virtual void fin(Fin como, int estado) = 0;
};

// Who listens (nullptr: nobody).
void fijaOyente(Oyente* oyente);
Oyente* oyente();

// What the dialogue calls: told only when somebody listens.
namespace cuenta {
inline void inicio(Origen origen, const char* archivo, Matr A, int m, int n)
{
    if (Oyente* o = oyente())
        o->inicio(origen, archivo, A, m, n);
}
inline void pide(const Paso& paso)
{
    if (Oyente* o = oyente())
        o->pide(paso);
}
inline void termina(Efecto efecto, Matr A, int m, int n)
{
    if (Oyente* o = oyente())
        o->termina(efecto, A, m, n);
}
inline void rechaza(Pregunta pregunta)
{
    if (Oyente* o = oyente())
        o->rechaza(pregunta);
}
inline void fin(Fin como, int estado)
{
    if (Oyente* o = oyente())
        o->fin(como, estado);
}
} // namespace cuenta
