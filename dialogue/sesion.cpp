#include "dialogue/sesion.h"

#include "dialogue/operaciones.h"
#include "dialogue/sucesos.h"
#include "display/pantalla.h"
#include "input/archivo.h"
#include "input/lineas.h"
#include "input/teclado.h"
#include "input/texto.h"
#include "rational/entero.h"
#include "services/proceso.h"
#include "services/salida.h"

#include <cstdio>

namespace {

const int LIMITE_NOMBRE = 40; // 39 characters and the terminator

// At the keyboard, a matrix has at most this many rows and columns (0 ends
// the run).
const int DIMENSION_TECLADO = 20;

// The working matrix and the backup, checked together before either is
// made; false when they cannot be had.
bool creaLasDos(int m, int n, Matr& trabajo, Matr& respaldo)
{
    if (!cabenEnMemoria({costeMatr(m, n), costeMatr(m, n)}))
        return false;
    trabajo = creaMatr(m, n);
    respaldo = trabajo != nullptr ? creaMatr(m, n) : nullptr;
    return respaldo != nullptr;
}

void muestraYOpera(Origen origen, const char* archivo, Matr trabajo, int m, int n, Matr respaldo)
{
    imprime("\n");
    escrMatr(trabajo, m, n);
    cuenta::inicio(origen, archivo, trabajo, m, n);
    todo(trabajo, m, n, respaldo);
}

// The start-up prompts ring the bell for each answer they refuse: told
// once the prompt has its answer.
void cuentaCampanadas(Pregunta pregunta, long antes)
{
    for (long k = campanadas(); k > antes; --k)
        cuenta::rechaza(pregunta);
}

// A refused start; its exit status.
int rechazada(Fin como)
{
    cuenta::fin(como, ESTADO_FALLO);
    return ESTADO_FALLO;
}

int desdeArchivo(const char* nombre)
{
    std::FILE* archivo = abreArchivoDeDatos(nombre);
    if (archivo == nullptr) {
        imprime("\nArchivo  %s  inexistente.\n\n", nombre);
        return rechazada(Fin::archivoRechazado);
    }
    int m, n;
    leeDimensiones(archivo, m, n);
    imprime(" m = %d    n = %d\n", m, n);
    // The file is closed on every path, the fatal ones too.
    if (m < 1 || n < 1) {
        std::fclose(archivo);
        imprimeLinea("\n ERROR: m y n deben ser enteros positivos.\n");
        return rechazada(Fin::archivoRechazado);
    }
    Matr trabajo, respaldo;
    if (!creaLasDos(m, n, trabajo, respaldo)) {
        std::fclose(archivo);
        faltaMemoria();
    }
    const int leida = lectMatr(archivo, trabajo, m, n);
    std::fclose(archivo);
    if (!leida)
        return rechazada(Fin::archivoRechazado);
    muestraYOpera(Origen::archivo, nombre, trabajo, m, n, respaldo);
    return ESTADO_BIEN;
}

int desdeTeclado()
{
    long antes = campanadas();
    const int m = lectEnt(" numero de filas    = m", 0, DIMENSION_TECLADO);
    cuentaCampanadas(Pregunta::filas, antes);
    if (m == 0)
        return rechazada(Fin::dimensionCero);
    antes = campanadas();
    const int n = lectEnt(" numero de columnas = n", 0, DIMENSION_TECLADO);
    cuentaCampanadas(Pregunta::columnas, antes);
    if (n == 0)
        return rechazada(Fin::dimensionCero);
    imprime(" m = %d    n = %d\n", m, n);

    Matr trabajo, respaldo;
    if (!creaLasDos(m, n, trabajo, respaldo))
        faltaMemoria();
    antes = campanadas();
    lectMatr(trabajo, m, n);
    cuentaCampanadas(Pregunta::elemento, antes);
    muestraYOpera(Origen::teclado, "", trabajo, m, n, respaldo);
    return ESTADO_BIEN;
}

} // namespace

int sesion()
{
    // Every parse and every product is tested against the limit: set it first.
    fijaEntMax();

    imprimeLinea("\n");
    imprime("OPERACIONES ELEMENTALES CON MATRICES CUYOS ");
    imprime("ELEMENTOS (ENTRADAS) SON ENTEROS O RACIONALES");
    imprimeLinea("\n");

    char nombre[LIMITE_NOMBRE] = "";
    const long antes = campanadas();
    const int fuente = lect_1_0("Lectura de datos por teclado.", "Lectura de datos en un archivo.");
    cuentaCampanadas(Pregunta::fuente, antes);
    if (fuente == 0) {
        escrAviso();
        imprime("\n\n Nombre del archivo de datos : ");
        leeLinea(nombre, LIMITE_NOMBRE); // no name at the end of input: the keyboard follows
        quitaCL_E(nombre);
    }
    return nombre[0] == '\0' ? desdeTeclado() : desdeArchivo(nombre);
}
