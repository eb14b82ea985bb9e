/*
 * Converts paths to and from UTF-8 by way of std::u8string, the string type that std::filesystem
 * reads and writes as UTF-8 on every system, and reads a regular file into memory up to a limit.
 * leeArchivo classifies the path before opening it, so that each kind of failure gets its own
 * phrase in error.
 */
#include "services/rutas.h"

#include <cerrno>
#include <fstream>
#include <system_error>

std::filesystem::path rutaDeUtf8(const std::string& texto)
{
    return std::filesystem::path(std::u8string(texto.begin(), texto.end()));
}

std::string utf8DeRuta(const std::filesystem::path& ruta)
{
    const std::u8string texto = ruta.u8string();
    return std::string(texto.begin(), texto.end());
}

std::string utf8GenericoDeRuta(const std::filesystem::path& ruta)
{
    const std::u8string texto = ruta.generic_u8string();
    return std::string(texto.begin(), texto.end());
}

ArchivoLeido leeArchivo(const std::filesystem::path& ruta, std::size_t limite)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status estado = fs::status(ruta, ec);
    // A missing file can set ec too; it passes here so that the next test can tell a broken link,
    // which status follows, from nothing at all.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return {"", "no se puede leer"};
    if (!fs::exists(estado))
        return {"", fs::is_symlink(fs::symlink_status(ruta, ec)) ? "enlace roto" : "no existe"};
    if (fs::is_directory(estado))
        return {"", fs::is_symlink(fs::symlink_status(ruta, ec)) ? "enlace a una carpeta, que no se sigue" : "es una carpeta"};
    if (!fs::is_regular_file(estado))
        return {"", "no es un archivo normal"};
    errno = 0;
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return {"", errno == EACCES ? "sin permiso de lectura" : "no se puede abrir"};
    ArchivoLeido leida;
    char bloque[65536];
    // A size equal to limite reads on, since only one byte more proves the file too large.
    while (leida.bytes.size() <= limite) {
        f.read(bloque, sizeof bloque);
        leida.bytes.append(bloque, static_cast<std::size_t>(f.gcount()));
        if (!f)
            break;
    }
    if (f.bad())
        return {"", "error al leerlo"};
    if (leida.bytes.size() > limite + 1)
        leida.bytes.resize(limite + 1);
    return leida;
}
