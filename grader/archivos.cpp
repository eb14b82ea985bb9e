/*
 * Turns the command's arguments into the list of files to grade. A folder is walked down to its
 * last level, and any other argument is taken as a file. Each entry carries its path, the name to
 * show, the student's folder and an error text, so a folder that cannot be read becomes an entry
 * of the list instead of stopping the search.
 */
#include "grader/archivos.h"

#include "services/rutas.h"

#include <cerrno>
#include <fstream>
#include <set>
#include <system_error>

namespace corrector {

namespace fs = std::filesystem;

namespace {

bool oculto(const fs::path& ruta) { return ruta.filename().native().starts_with('.'); }

bool esElEjercicio(const fs::path& ruta, const fs::path& ejercicio)
{
    std::error_code ec;
    // On an error the answer is false, so a file that cannot be compared stays in the list.
    return fs::equivalent(ruta, ejercicio, ec);
}

// The first folder of a path below the one given: the student's. A file
// right in the folder given has none.
std::string alumnoDe(const fs::path& relativa, bool esCarpeta)
{
    if (relativa == ".")
        return "";
    const auto partes = std::distance(relativa.begin(), relativa.end());
    // A file's own name does not count as a student: "ana/r.txt" has 2 parts and gives "ana",
    // while "r.txt" has 1 and gives none. For a folder one part is enough.
    return partes > (esCarpeta ? 0 : 1) ? textoDeRuta(*relativa.begin()) : "";
}

// Every file below raiz, folder by folder.
void buscaEn(const fs::path& raiz, const std::string& prefijo, const fs::path& ejercicio, std::vector<Entrega>& halladas)
{
    const auto hallada = [&](const fs::path& ruta, bool esCarpeta, std::string error) {
        const fs::path relativa = ruta.lexically_relative(raiz);
        std::string archivo = textoDeRuta(relativa);
        if (relativa == ".")
            archivo = textoDeRuta(raiz);
        else if (!prefijo.empty())
            archivo = prefijo + (prefijo.ends_with('/') ? "" : "/") + archivo;
        halladas.push_back({ruta, std::move(archivo), alumnoDe(relativa, esCarpeta), std::move(error)});
    };
    std::vector<fs::path> pendientes{raiz};
    while (!pendientes.empty()) {
        const fs::path carpeta = pendientes.back();
        pendientes.pop_back();
        std::error_code ec;
        fs::directory_iterator it(carpeta, ec);
        if (ec) {
            hallada(carpeta, true, "no se puede leer la carpeta");
            continue;
        }
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path& ruta = it->path();
            if (oculto(ruta))
                continue;
            std::error_code ecTipo;
            // Linked folders are not entered, so a link back to a parent cannot make the walk
            // endless; the link itself is listed like a file.
            if (it->is_directory(ecTipo) && !it->is_symlink(ecTipo))
                pendientes.push_back(ruta);
            else if (!esElEjercicio(ruta, ejercicio))
                hallada(ruta, false, "");
        }
        // A failed increment leaves the iterator at the end, so the loop stops and the error shows
        // only here. The files found before it are kept.
        if (ec)
            hallada(carpeta, true, "no se puede leer la carpeta entera");
    }
}

// Only several arguments can name one file twice; a folder's walk cannot.
void sinRepetir(std::vector<Entrega>& halladas)
{
    std::set<fs::path> vistas;
    std::vector<Entrega> unicas;
    for (Entrega& e : halladas) {
        std::error_code ec;
        const fs::path canonica = fs::weakly_canonical(e.ruta, ec);
        // The first mention of a file wins, and a path that cannot be resolved is kept.
        if (ec || vistas.insert(canonica).second)
            unicas.push_back(std::move(e));
    }
    halladas = std::move(unicas);
}

} // namespace

std::string textoDeRuta(const fs::path& ruta) { return utf8GenericoDeRuta(ruta); }

std::vector<Entrega> buscaEntregas(const std::vector<std::string>& argumentos, const fs::path& ejercicio)
{
    std::vector<Entrega> halladas;
    // With several arguments, each path keeps its own, so that two
    // downloads of the same shape do not give the same names.
    const bool variosArgumentos = argumentos.size() > 1;
    for (const std::string& argumento : argumentos) {
        const fs::path ruta = rutaDeUtf8(argumento);
        std::error_code ec;
        if (fs::is_directory(ruta, ec))
            buscaEn(ruta, variosArgumentos ? textoDeRuta(ruta) : "", ejercicio, halladas);
        else
            halladas.push_back({ruta, textoDeRuta(ruta), "", ""});
    }
    if (variosArgumentos)
        sinRepetir(halladas);
    return halladas;
}

} // namespace corrector
