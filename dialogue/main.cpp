#include "dialogue/sesion.h"

#include "rational/proceso.h"

int main() { terminaProceso(sesion()); }
