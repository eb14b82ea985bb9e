// The page's program: the same session as the terminal's, its output handed
// to the page in blocks rather than a byte at a time through the standard
// output of emscripten, and what it does told to the page; or, asked by
// the page, a replay in memory for a worked solution or a grading.
#include "dialogue/sesion.h"
#include "services/plataforma.h"
#include "services/proceso.h"
#include "services/salida.h"
#include "web/bloques.h"
#include "web/encargo.h"
#include "web/oyente.h"

int main()
{
    entradaYSalidaBinarias();
    const Encargo encargo = encargoPedido();
    if (encargo != Encargo::sesion)
        return cumpleEncargo(encargo);
    // Without the stream, the standard output still carries every line.
    fijaSalida(salidaEnBloques());
    static OyenteDeLaPagina oyente;
    fijaOyente(&oyente);
    terminaProceso(sesion());
}
