#include "dialogue/sesion.h"

#include "rational/plataforma.h"
#include "rational/proceso.h"

int main()
{
    entradaYSalidaBinarias();
    terminaProceso(sesion());
}
