#include "input/lineas.h"

#include "rational/proceso.h"
#include "rational/salida.h"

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

void leeRespuesta(char* linea, int limite)
{
    if (!leeLinea(linea, limite)) {
        imprime("\n Fin de la entrada.\n");
        terminaProceso(1);
    }
}
