// The page's program: the same session as the terminal's, its output handed
// to the page in blocks rather than a byte at a time through the standard
// output of emscripten.
#include "dialogue/sesion.h"
#include "services/plataforma.h"
#include "services/proceso.h"
#include "services/salida.h"
#include "web/bloques.h"

int main()
{
    entradaYSalidaBinarias();
    // Without the stream, the standard output still carries every byte.
    fijaSalida(salidaEnBloques());
    terminaProceso(sesion());
}
