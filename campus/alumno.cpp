/*
 * Works out who handed in a file from its path alone. The path is cut at each '/', and the parts
 * are tried from the left as Moodle submission names; the first that fits decides. Only when none
 * fits is the last part cut at each '_' and tried as a Canvas name. The pieces are views into the
 * caller's path until they are copied into the Alumno, which can therefore outlive it.
 */
#include "campus/alumno.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace campus {

namespace {

bool sonCifras(std::string_view texto)
{
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For "Ana_12_assignsubmission_file_a.txt", numero is "12", tipo is "file", prefijo is
// "Ana_12_assignsubmission_file" and resto is "a.txt". A bare trailing "_" gives an empty resto,
// not a missing one.
struct NombreDeMoodle {
    std::string_view nombre, numero, tipo;
    std::string_view prefijo;        // up to the plugin's type
    std::optional<std::string_view> resto; // what follows its "_", if one does
};

// "Nombre_12345_assignsubmission_tipo", then nothing, "_" or "_archivo".
std::optional<NombreDeMoodle> nombreDeMoodle(std::string_view parte)
{
    static constexpr std::string_view PLUGIN = "_assignsubmission_";
    const std::size_t finNombre = parte.find('_');
    if (finNombre == 0 || finNombre == std::string_view::npos)
        return std::nullopt;
    const std::size_t finNumero = parte.find('_', finNombre + 1);
    if (finNumero == std::string_view::npos || !sonCifras(parte.substr(finNombre + 1, finNumero - finNombre - 1)) ||
        parte.substr(finNumero, PLUGIN.size()) != PLUGIN)
        return std::nullopt;
    const std::size_t inicioTipo = finNumero + PLUGIN.size();
    // With no further "_", find gives npos, and min turns that into the end of the part.
    const std::size_t finTipo = std::min(parte.find('_', inicioTipo), parte.size());
    if (finTipo == inicioTipo)
        return std::nullopt;
    NombreDeMoodle m{parte.substr(0, finNombre), parte.substr(finNombre + 1, finNumero - finNombre - 1),
                     parte.substr(inicioTipo, finTipo - inicioTipo), parte.substr(0, finTipo), std::nullopt};
    if (finTipo < parte.size())
        m.resto = parte.substr(finTipo + 1);
    return m;
}

// Empty pieces are kept, so unidos can rebuild the text exactly, and even an empty text yields one
// piece, which makes back() valid on the result.
std::vector<std::string_view> trozos(std::string_view texto, char separador)
{
    std::vector<std::string_view> t;
    for (std::size_t inicio = 0;;) {
        const std::size_t fin = texto.find(separador, inicio);
        t.push_back(texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
        if (fin == std::string_view::npos)
            return t;
        inicio = fin + 1;
    }
}

std::string unidos(const std::vector<std::string_view>& t, std::size_t desde, std::size_t hasta)
{
    std::string texto;
    for (std::size_t k = desde; k < hasta; ++k)
        texto += (k == desde ? "" : "_") + std::string(t[k]);
    return texto;
}

// The name's parts end where the user's id starts; "LATE" may come between.
Alumno deCanvas(const std::vector<std::string_view>& t, std::size_t id, bool textoEnLinea, std::string_view archivo)
{
    Alumno a;
    a.plataforma = Plataforma::canvas;
    // The id must be at least the third piece, so that a name remains before the mark; in
    // "late_12_34_a.txt" the name is "late".
    a.tarde = id >= 2 && (t[id - 1] == "LATE" || t[id - 1] == "late");
    a.nombre = unidos(t, 0, a.tarde ? id - 1 : id);
    a.participante = t[id];
    a.textoEnLinea = textoEnLinea;
    a.entrega = archivo;
    return a;
}

Alumno alumnoDeCanvas(std::string_view archivo)
{
    // The first two adjacent all-digit pieces win, from index 1 on so that a name precedes them.
    // In "garciaana_LATE_12_34_a_b.txt" the id is 12, and "a_b.txt" is the file's own name.
    const std::vector<std::string_view> t = trozos(archivo, '_');
    // An upload: the user's id, the attachment's, and the file's own name.
    for (std::size_t k = 1; k + 2 < t.size(); ++k)
        if (sonCifras(t[k]) && sonCifras(t[k + 1]) && !unidos(t, k + 2, t.size()).empty())
            return deCanvas(t, k, false, archivo);
    const std::size_t n = t.size();
    if (n >= 3 && sonCifras(t[n - 2]) && (t[n - 1] == "text.html" || t[n - 1] == "link.html"))
        return deCanvas(t, n - 2, t[n - 1] == "text.html", archivo);
    return {};
}

} // namespace

Alumno alumnoDeRuta(std::string_view ruta)
{
    const std::vector<std::string_view> partes = trozos(ruta, '/');
    for (std::size_t k = 0; k < partes.size(); ++k) {
        const std::optional<NombreDeMoodle> m = nombreDeMoodle(partes[k]);
        // The last part is the file itself and needs a name after the plugin's type; a folder does
        // not.
        const bool archivo = k + 1 == partes.size();
        if (!m || (archivo && (!m->resto || m->resto->empty())))
            continue;
        Alumno a;
        a.plataforma = Plataforma::moodle;
        a.nombre = m->nombre;
        a.participante = m->numero;
        a.textoEnLinea = m->tipo == "onlinetext";
        a.entrega = archivo ? m->prefijo : partes[k];
        return a;
    }
    return alumnoDeCanvas(partes.back());
}

} // namespace campus
