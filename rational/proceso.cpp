#include "rational/proceso.h"

#include <cstdio>
#include <cstdlib>

void terminaProceso(int estado)
{
    std::fflush(stdout);
    std::exit(estado);
}

// malloc(0) may give nullptr, which would read as "no storage".
void* reservaMemoria(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }
