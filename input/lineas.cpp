/*
 * Ends the run, after a message, when leeLinea has no line to give.
 */
#include "input/lineas.h"

#include "services/proceso.h"
#include "services/salida.h"

void leeRespuesta(char* linea, int limite)
{
    if (!leeLinea(linea, limite)) {
        imprime("\n Fin de la entrada.\n");
        terminaProceso(ESTADO_FALLO, Causa::finDeEntrada);
    }
}
