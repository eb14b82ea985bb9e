// A Windows program of the Windows test: what the commands beside the
// program take from services/plataforma, a console that shows UTF-8 and
// files named in UTF-8. Run in a folder holding año_física.txt; it says too
// the console's code page it found, which a second run must find again.
#include "services/plataforma.h"

#include <windows.h>

#include <cstdio>

int main()
{
    const UINT encontrada = GetConsoleOutputCP();
    entradaYSalidaBinarias();
    consolaEnUtf8();
    std::FILE* leido = abreEnUtf8("año_física.txt", "rb");
    std::FILE* escrito = abreEnUtf8("niño_escrito.txt", "wb");
    std::printf("página %u; F₁ → F₁ + 8F₂: %s, %s\n", encontrada, leido != nullptr ? "leído" : "sin leer",
                escrito != nullptr ? "escrito" : "sin escribir");
    if (leido != nullptr)
        std::fclose(leido);
    if (escrito != nullptr)
        std::fclose(escrito);
    return 0;
}
