// esEntradaOSalida, of services/plataforma.h: a file is told by its
// identity in the system, not by its name, which can be written many ways.
#include "services/plataforma.h"

#include <optional>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

#if defined(_WIN32)

struct Identidad {
    DWORD volumen, alto, bajo;
    bool operator==(const Identidad&) const = default;
};

std::optional<Identidad> identidadDe(int descriptor)
{
    BY_HANDLE_FILE_INFORMATION datos;
    const auto manejador = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (manejador == INVALID_HANDLE_VALUE || GetFileType(manejador) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(manejador, &datos))
        return std::nullopt;
    return Identidad{datos.dwVolumeSerialNumber, datos.nFileIndexHigh, datos.nFileIndexLow};
}

int descriptorDe(std::FILE* archivo) { return _fileno(archivo); }

#else

struct Identidad {
    dev_t dispositivo;
    ino_t nodo;
    bool operator==(const Identidad&) const = default;
};

// Only a regular file: a terminal or /dev/null may well be both.
std::optional<Identidad> identidadDe(int descriptor)
{
    struct stat datos;
    if (fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode))
        return std::nullopt;
    return Identidad{datos.st_dev, datos.st_ino};
}

int descriptorDe(std::FILE* archivo) { return fileno(archivo); }

#endif

} // namespace

bool esEntradaOSalida(const char* nombre)
{
    std::FILE* archivo = abreEnUtf8(nombre, "rb");
    if (archivo == nullptr)
        return false;
    const std::optional<Identidad> suya = identidadDe(descriptorDe(archivo));
    const bool misma = suya && (suya == identidadDe(0) || suya == identidadDe(1));
    std::fclose(archivo);
    return misma;
}
