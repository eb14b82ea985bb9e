#include "services/rutas.h"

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
