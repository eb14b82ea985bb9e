/*
 * Loads the data files of a class into memory. leeClase chooses the way in: a key goes to
 * conClave, which maps each file name to its exercise's folder and gives claseDeClave a lookup
 * that reads a file when asked for it; a folder with docente/ and no key goes to deUnEjercicio,
 * which takes the name from the reference answers. Whatever fails on the way in comes back as a
 * Clase that carries only an error, made by rechazo.
 */
#include "grader/clase.h"

#include "grader/archivos.h"
#include "metas/clave.h"
#include "services/rutas.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace corrector {

namespace fs = std::filesystem;

namespace {

// The largest key: 999 exercises of 20 x 20 entries take some 2 MB.
constexpr std::size_t TAMANO_MAXIMO_CLAVE = std::size_t{64} * 1024 * 1024;

std::string rutaEntreComillas(const fs::path& ruta) { return entreComillas(textoDeRuta(ruta)); }

Clase rechazo(std::string motivo)
{
    Clase c;
    c.error = std::move(motivo);
    return c;
}

// A data file read for the class, or why it cannot be.
std::string leeDatos(const fs::path& ruta, std::size_t limite, std::string& bytes)
{
    ArchivoLeido leida = leeArchivo(ruta, limite);
    if (!leida.error.empty())
        return "no se puede leer " + rutaEntreComillas(ruta) + ": " + leida.error;
    // A file of exactly limite bytes passes. On either refusal the caller's bytes are left as they
    // were.
    if (leida.bytes.size() > limite)
        return rutaEntreComillas(ruta) + " es demasiado grande para un archivo de datos";
    bytes = std::move(leida.bytes);
    return "";
}

// Which folder under carpeta holds each name in its docente/.
std::map<std::string, std::string> carpetasDeLosDatos(const fs::path& carpeta)
{
    std::map<std::string, std::string> donde;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path docente = it->path() / "docente";
        // An error code of its own for each docente/: an entry that lacks the folder, or is a
        // plain file, is passed over without ending the outer walk.
        std::error_code ecDocente;
        for (fs::directory_iterator d(docente, ecDocente); !ecDocente && d != fin; d.increment(ecDocente))
            donde.emplace(textoDeRuta(d->path().filename()), textoDeRuta(it->path().filename()));
    }
    return donde;
}

Clase conClave(const fs::path& rutaClave, std::size_t limite)
{
    const ArchivoLeido leida = leeArchivo(rutaClave, TAMANO_MAXIMO_CLAVE);
    if (!leida.error.empty())
        return rechazo("no se puede leer " + rutaEntreComillas(rutaClave) + ": " + leida.error);
    if (leida.bytes.size() > TAMANO_MAXIMO_CLAVE)
        return rechazo(rutaEntreComillas(rutaClave) + " es demasiado grande para una clave");
    // A bare "clave.csv" has no parent path; the current folder stands for it.
    const fs::path carpeta = rutaClave.has_parent_path() ? rutaClave.parent_path() : fs::path(".");
    const std::map<std::string, std::string> donde = carpetasDeLosDatos(carpeta);
    // The lookup holds references to carpeta, donde and limite, so it must not be kept after this
    // function returns. A name found in no folder gives nullopt; one that is found but cannot be
    // read gives its folder and the error.
    const BuscaDatos busca = [&](const std::string& nombre) -> std::optional<DatosHallados> {
        const auto d = donde.find(nombre);
        if (d == donde.end())
            return std::nullopt;
        DatosHallados hallados{d->second, "", ""};
        hallados.error = leeDatos(carpeta / rutaDeUtf8(d->second) / "docente" / rutaDeUtf8(nombre), limite, hallados.bytes);
        return hallados;
    };
    return claseDeClave(leida.bytes, textoDeRuta(rutaClave), textoDeRuta(carpeta), busca);
}

// A line of text, without its line end; from moves past it.
std::string lineaDe(const std::string& texto, std::size_t& desde)
{
    // With no '\n' left, find gives npos and the line ends with the text. The clamps keep substr
    // from throwing once desde is past the end. In "0\nej.txt\n" the first call gives "0" and
    // leaves desde at 2, the second gives "ej.txt" and leaves it at 9, and later calls give empty
    // lines.
    const std::size_t fin = std::min(texto.find('\n', desde), texto.size());
    std::string linea = texto.substr(std::min(desde, texto.size()), fin - std::min(desde, fin));
    desde = fin + 1;
    if (linea.ends_with('\r'))
        linea.pop_back();
    return linea;
}

// The data file's name is the reference solution's second answer.
Clase deUnEjercicio(const fs::path& carpeta, std::size_t limite)
{
    const fs::path respuestas = carpeta / "docente" / "respuestas.txt";
    const ArchivoLeido leida = leeArchivo(respuestas, 64 * 1024);
    if (!leida.error.empty())
        return rechazo("no se puede leer " + rutaEntreComillas(respuestas) + ", que nombra el archivo de datos del ejercicio: " +
                       leida.error);
    std::size_t desde = 0;
    const std::string eleccion = lineaDe(leida.bytes, desde);
    const std::string nombre = lineaDe(leida.bytes, desde);
    // An empty file is refused here too, since its first line is not "0". The name is checked
    // before it is joined to the docente/ path below.
    if (eleccion != "0" || !esNombreSolo(nombre))
        return rechazo(rutaEntreComillas(respuestas) + " no lee la matriz de un archivo de datos");
    DatosDeEjercicio datos{nombre, nombre, ""};
    if (std::string no = leeDatos(carpeta / "docente" / rutaDeUtf8(nombre), limite, datos.bytes); !no.empty())
        return rechazo(std::move(no));
    Clase clase;
    clase.ejercicios.push_back(std::move(datos));
    return clase;
}

} // namespace

bool esClase(const std::string& argumento)
{
    // A path that cannot be examined counts as no folder. A clave.csv that does not exist is still
    // taken for a class, and leeClase then reports why it cannot be read.
    std::error_code ec;
    const fs::path ruta = rutaDeUtf8(argumento);
    return fs::is_directory(ruta, ec) || ruta.filename() == "clave.csv";
}

Clase leeClase(const fs::path& ruta, std::size_t limite)
{
    // The order decides: what is not a folder is read as a key whatever its name, and a folder
    // with both clave.csv and docente/ is read by its key.
    std::error_code ec;
    if (!fs::is_directory(ruta, ec))
        return conClave(ruta, limite);
    if (fs::exists(ruta / "clave.csv", ec))
        return conClave(ruta / "clave.csv", limite);
    if (fs::is_directory(ruta / "docente", ec))
        return deUnEjercicio(ruta, limite);
    return rechazo(rutaEntreComillas(ruta) + " no es la carpeta de una clase ni de un ejercicio de opfilas-ejercicio: no tiene clave.csv ni docente/");
}

} // namespace corrector
