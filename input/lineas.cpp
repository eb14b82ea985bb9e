#include "input/lineas.h"

#include "rational/proceso.h"
#include "rational/salida.h"

void leeRespuesta(char* linea, int limite)
{
    if (!leeLinea(linea, limite)) {
        imprime("\n Fin de la entrada.\n");
        terminaProceso(1);
    }
}
