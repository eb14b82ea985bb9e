// The line read of the page in a browser: the answer comes from the page's
// input field (pagina.js), and the program waits for it while the page goes
// on, its stack unwound and rewound by Asyncify. Like fgets, one read takes
// at most limite - 1 bytes, up to and including a newline; what is left of
// a longer line is the next read's, and 0 bytes means the end of the answers.
// A replay in memory reads its answers from its file, as the terminal does.
#include "input/lineas.h"

#include "services/salida.h"

#include <emscripten.h>

EM_ASYNC_JS(int, leeDeLaPagina, (char* linea, int limite), {
    return await Module.leeLinea(HEAPU8, linea, limite);
});

namespace {
std::FILE* fuente = nullptr;
}

void fijaEntrada(std::FILE* entrada) { fuente = entrada; }

int leeLinea(char* linea, int limite)
{
    vaciaSalida();
    if (fuente != nullptr) {
        if (std::fgets(linea, limite, fuente) == nullptr) {
            linea[0] = '\0';
            return 0;
        }
        return 1;
    }
    const int leidos = leeDeLaPagina(linea, limite);
    linea[leidos] = '\0';
    return leidos > 0 ? 1 : 0;
}
