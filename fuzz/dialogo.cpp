// The whole dialogue on arbitrary standard input. A data file named "m" lies
// in the working folder, so the input can take the data-file path too.
#include "runner/ejecutor.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    escribeArchivo("m", "3 3\n1/2 2 3\n-4, 5/3, 6\n7 8 10\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    ejecutaTecleado(std::string(reinterpret_cast<const char*>(datos), tam));
    return 0;
}
