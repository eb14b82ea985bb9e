/*
 * Tells the page and the tutor's follower what happens in the session. Each event goes first to
 * the page as a Module.suceso object, then into anotador_, whose records pasaAlTutor moves on to
 * the follower at once. A step is told twice, by pide when it is asked and by termina with its
 * effect and the resulting matrix; termina relies on the step that pide kept.
 */
#include "web/oyente.h"

#include "dialogue/operaciones.h"
#include "notation/notacion.h"
#include "web/seguida.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace {

// As the program's own keyboard allows: larger ones it reads only from a file.
const int MAYOR_MOSTRADA = 20;

// The pointer is a byte address, so >> 2 makes it an index into HEAP32. slice takes a copy, since
// the vector behind it is gone once the listener returns. A null pointer reaches the page as null
// entries, with m and n still told.
EM_JS(void, cuentaInicio, (int deArchivo, const char* archivo, int m, int n, const int* entradas), {
    Module.suceso({ tipo: 'inicio', origen: deArchivo ? 'archivo' : 'teclado', archivo: UTF8ToString(archivo), m, n,
                    entradas: entradas ? HEAP32.slice(entradas >> 2, (entradas >> 2) + 2 * m * n) : null });
});

EM_JS(void, cuentaPide, (int codigo, int i, int j, const char* texto), {
    Module.suceso({ tipo: 'pide', codigo, i, j, texto: UTF8ToString(texto) });
});

// The names stand in the order of the values of Efecto, which arrives here as its number; the
// lists for Pregunta and Fin below depend on their enums in the same way.
EM_JS(void, cuentaTermina, (int efecto, const char* texto, int m, int n, const int* entradas), {
    const efectos = ['hecho', 'reducida', 'inversa', 'noInvertible', 'noCuadrada', 'unaSolaFila'];
    Module.suceso({ tipo: 'termina', efecto: efectos[efecto], texto: UTF8ToString(texto), m, n,
                    entradas: entradas ? HEAP32.slice(entradas >> 2, (entradas >> 2) + 2 * m * n) : null });
});

EM_JS(void, cuentaRechaza, (int pregunta), {
    const preguntas = ['fuente', 'filas', 'columnas', 'elemento', 'menu', 'filaI', 'filaJ', 'constante', 'filasIguales'];
    Module.suceso({ tipo: 'rechaza', pregunta: preguntas[pregunta] });
});

EM_JS(void, cuentaFin, (int como, int estado), {
    const fines = ['codigo0', 'codigo100', 'codigo200', 'archivoRechazado', 'dimensionCero', 'finDeEntrada',
                   'sinMemoria', 'desbordamiento'];
    Module.suceso({ tipo: 'fin', como: fines[como], estado });
});

// The entries, num and den in turn, of a matrix small enough to show; none else.
std::vector<int> entradasDe(Matr A, int m, int n)
{
    std::vector<int> entradas;
    // One side above the limit is enough: 21 x 2 is left out although it has just 42 entries. A 2
    // x 3 matrix gives 12 ints.
    if (m > MAYOR_MOSTRADA || n > MAYOR_MOSTRADA)
        return entradas;
    entradas.reserve(static_cast<std::size_t>(2 * m * n));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            entradas.push_back(A[i][j].num);
            entradas.push_back(A[i][j].den);
        }
    return entradas;
}

// An empty vector becomes nullptr, which the page's functions test for; data() of an empty vector
// need not be null.
const int* datosDe(const std::vector<int>& entradas) { return entradas.empty() ? nullptr : entradas.data(); }

} // namespace

void OyenteDeLaPagina::inicio(Origen origen, const char* archivo, Matr A, int m, int n)
{
    const std::vector<int> entradas = entradasDe(A, m, n);
    cuentaInicio(origen == Origen::archivo, archivo, m, n, datosDe(entradas));
    // The recorder gets the matrix whatever its size, unlike the page.
    anotador_.inicio(origen, archivo, A, m, n);
    pasaAlTutor();
}

void OyenteDeLaPagina::pide(const Paso& paso)
{
    // Kept because termina is told the effect but not the step it belongs to.
    ultimo_ = paso;
    // Until its end is told, a step that is no row operation by its name.
    std::string texto = pasoEnTexto(paso);
    if (texto.empty())
        texto = nombreDelEfecto(paso, paso.codigo == CODIGO_REDUCIDA ? Efecto::reducida
                                      : paso.codigo == CODIGO_INVERSA ? Efecto::inversa
                                                                      : Efecto::hecho);
    cuentaPide(paso.codigo, paso.i, paso.j, texto.c_str());
    anotador_.pide(paso);
    pasaAlTutor();
}

void OyenteDeLaPagina::termina(Efecto efecto, Matr A, int m, int n)
{
    // The reverse order of pide: now the effect is known, so its name comes first, and the
    // notation of the row operation serves where the effect has no name. An inverse announced as
    // such can thus end under the name for noInvertible.
    std::string texto = nombreDelEfecto(ultimo_, efecto);
    if (texto.empty())
        texto = pasoEnTexto(ultimo_);
    const std::vector<int> entradas = entradasDe(A, m, n);
    cuentaTermina(static_cast<int>(efecto), texto.c_str(), m, n, datosDe(entradas));
    anotador_.termina(efecto, A, m, n);
    pasaAlTutor();
}

void OyenteDeLaPagina::rechaza(Pregunta pregunta)
{
    cuentaRechaza(static_cast<int>(pregunta));
    anotador_.rechaza(pregunta);
    pasaAlTutor();
}

void OyenteDeLaPagina::fin(Fin como, int estado)
{
    cuentaFin(static_cast<int>(como), estado);
    anotador_.fin(como, estado);
    pasaAlTutor();
}

// The page hears of it first; its tutor asks the follower once the program waits.
void OyenteDeLaPagina::pasaAlTutor()
{
    for (Suceso& suceso : anotador_.sucesos)
        seguidaDeLaPagina().cuenta(std::move(suceso));
    // The records left behind are moved-from; clearing them also keeps an event from being passed
    // on twice.
    anotador_.sucesos.clear();
}
