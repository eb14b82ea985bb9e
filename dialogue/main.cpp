#include "dialogue/sesion.h"

#include "services/plataforma.h"
#include "services/proceso.h"

int main()
{
    entradaYSalidaBinarias();
    terminaProceso(sesion());
}
