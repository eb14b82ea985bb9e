// The line read from standard input. A page in a browser brings its own
// (web/), which waits for the answer typed there.
#include "input/lineas.h"

#include "services/salida.h"

namespace {
std::FILE* fuente = nullptr;
}

void fijaEntrada(std::FILE* entrada) { fuente = entrada; }

int leeLinea(char* linea, int limite)
{
    vaciaSalida();
    linea[0] = '\0';
    if (std::fgets(linea, limite, fuente != nullptr ? fuente : stdin) == nullptr) {
        linea[0] = '\0';
        return 0;
    }
    return 1;
}
