#include "services/escritura.h"

#include "services/plataforma.h"
#include "services/rutas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Names in a message, as every other message quotes them.
std::string entreComillas(const std::string& nombre) { return "«" + nombre + "»"; }

// What this run made, to be taken away if the run cannot finish.
class Hechos {
public:
    ~Hechos()
    {
        if (!completo)
            for (auto p = hechos.rbegin(); p != hechos.rend(); ++p) {
                std::error_code ignorado;
                fs::remove(*p, ignorado);
            }
    }

    // The folder and those above it that did not exist. Made first and
    // asked after: a class's feedback makes thousands of new folders.
    bool carpeta(const fs::path& ruta, std::string& mensaje)
    {
        if (ruta.empty())
            return true;
        std::error_code error;
        if (fs::create_directory(ruta, error)) {
            hechos.push_back(ruta);
            return true;
        }
        if (fs::is_directory(ruta, error))
            return true;
        if (fs::exists(ruta, error)) {
            mensaje = entreComillas(utf8DeRuta(ruta)) + " existe y no es una carpeta";
            return false;
        }
        if (!carpeta(ruta.parent_path(), mensaje))
            return false;
        if (!fs::create_directory(ruta, error)) {
            mensaje = "no se pudo crear la carpeta " + entreComillas(utf8DeRuta(ruta)) + ": " + error.message();
            return false;
        }
        hechos.push_back(ruta);
        return true;
    }

    bool archivo(const fs::path& ruta, const std::string& bytes)
    {
        std::FILE* f = abreEnUtf8(utf8DeRuta(ruta).c_str(), "wb");
        if (f == nullptr)
            return false;
        hechos.push_back(ruta);
        // Written whole at once: no buffer to size, so no call to ask the file's.
        std::setvbuf(f, nullptr, _IONBF, 0);
        const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && escrito;
    }

    bool completo = false;

private:
    std::vector<fs::path> hechos;
};

} // namespace

std::string carpetaRechazada(const std::string& carpeta)
{
    std::error_code error;
    const fs::path ruta = rutaDeUtf8(carpeta);
    const fs::file_status estado = fs::status(ruta, error);
    if (!fs::exists(estado))
        return "";
    if (!fs::is_directory(estado))
        return entreComillas(carpeta) + " existe y no es una carpeta";
    if (!fs::is_empty(ruta, error) || error)
        return "la carpeta " + entreComillas(carpeta) + " ya existe y no está vacía";
    return "";
}

std::string escribeArchivos(const std::string& carpeta, const std::vector<ArchivoNuevo>& archivos)
{
    Hechos hechos;
    for (const ArchivoNuevo& a : archivos) {
        const fs::path ruta = rutaDeUtf8(carpeta) / rutaDeUtf8(a.ruta).make_preferred();
        if (std::string mensaje; !hechos.carpeta(ruta.parent_path(), mensaje))
            return mensaje;
        errno = 0;
        if (!hechos.archivo(ruta, a.bytes))
            return "no se pudo escribir " + entreComillas(utf8DeRuta(ruta)) + (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
    }
    hechos.completo = true;
    return "";
}
