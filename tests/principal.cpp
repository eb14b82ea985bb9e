#include "ayuda.h"
#include "rational/entero.h"
#include "services/plataforma.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // As the program does first: every product and parse reads the limit.
    fijaEntMax();
    fijaMemoriaDelProceso(memoriaDeLasPruebas());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
