#include "services/salida.h"

#include <cerrno>
#include <cstdarg>

namespace {

std::FILE* destino = nullptr;
int primerError = 0;
std::FILE* grabacion = nullptr;
int errorDeGrabacion = 0;

std::FILE* salida() { return destino != nullptr ? destino : stdout; }

// errno is read at once: a later call could change it.
void anota(bool fallo, int& primero)
{
    if (fallo && primero == 0)
        primero = errno != 0 ? errno : EIO;
}

void anotaSiFalla(bool fallo) { anota(fallo, primerError); }

} // namespace

void imprime(const char* formato, ...)
{
    std::va_list argumentos;
    va_start(argumentos, formato);
    errno = 0;
    anotaSiFalla(std::vfprintf(salida(), formato, argumentos) < 0);
    va_end(argumentos);
}

void imprimeLinea(const char* texto) { imprime("%s\n", texto); }

void escribeBytes(const char* bytes, std::size_t cuantos)
{
    errno = 0;
    anotaSiFalla(std::fwrite(bytes, 1, cuantos, salida()) != cuantos);
}

void vaciaSalida()
{
    errno = 0;
    anotaSiFalla(std::fflush(salida()) != 0);
}

int cierraSalida()
{
    vaciaSalida();
    // A failure the stream saw but no call reported (a short write) counts too.
    anotaSiFalla(std::ferror(salida()) != 0);
    errno = 0;
    anotaSiFalla(std::fclose(salida()) != 0);
    return primerError;
}

void fijaSalida(std::FILE* nuevo)
{
    destino = nuevo;
    primerError = 0;
}

void fijaGrabacion(std::FILE* nuevo)
{
    grabacion = nuevo;
    errorDeGrabacion = 0;
}

bool hayGrabacion() { return grabacion != nullptr; }

void grabaBytes(const char* bytes, std::size_t cuantos)
{
    if (grabacion == nullptr)
        return;
    errno = 0;
    // Each answer sent on at once: a session cut short keeps what it had.
    anota(std::fwrite(bytes, 1, cuantos, grabacion) != cuantos || std::fflush(grabacion) != 0, errorDeGrabacion);
}

int cierraGrabacion()
{
    if (grabacion == nullptr)
        return 0;
    anota(std::ferror(grabacion) != 0, errorDeGrabacion);
    errno = 0;
    anota(std::fclose(grabacion) != 0, errorDeGrabacion);
    grabacion = nullptr;
    return errorDeGrabacion;
}
