// Arbitrary bytes as the data file of a run: read, printed, then inverted
// (square) or reduced (otherwise).
#include "runner/ejecutor.h"

#include "input/archivo.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The dimensions the run will read, by the program's own token reader.
bool dimensionesPequenas(const std::string& bytes)
{
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    int m, n;
    leeDimensiones(f, m, n);
    std::fclose(f);
    // Large matrices are the whole-run tests' business: here they would only
    // spend the fuzzer's memory.
    return m <= 40 && n <= 40;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    if (!dimensionesPequenas(bytes))
        return -1; // not kept in the corpus
    escribeArchivo("datos", bytes);
    ejecutaTecleado("0\ndatos\n200\n100\n");
    return 0;
}
