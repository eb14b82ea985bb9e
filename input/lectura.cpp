// The line read from standard input. A page in a browser brings its own
// (web/), which waits for the answer typed there.
#include "input/lineas.h"

#include "services/plataforma.h"
#include "services/salida.h"

namespace {

std::FILE* fuente = nullptr;

// As fgets reads, but counting the bytes it took, which may hold a NUL:
// what the recording keeps must replay to the same session.
int leeYGraba(char* linea, int limite, std::FILE* f)
{
    int tomados = 0;
    int c = 0;
    while (tomados < limite - 1 && (c = leeByte(f)) != EOF) {
        linea[tomados++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    linea[tomados] = '\0';
    if (tomados == 0 || std::ferror(f)) {
        linea[0] = '\0';
        return 0;
    }
    grabaBytes(linea, static_cast<std::size_t>(tomados));
    return 1;
}

} // namespace

void fijaEntrada(std::FILE* entrada) { fuente = entrada; }

int leeLinea(char* linea, int limite)
{
    vaciaSalida();
    linea[0] = '\0';
    if (hayGrabacion())
        return leeYGraba(linea, limite, fuente != nullptr ? fuente : stdin);
    if (std::fgets(linea, limite, fuente != nullptr ? fuente : stdin) == nullptr) {
        linea[0] = '\0';
        return 0;
    }
    return 1;
}
