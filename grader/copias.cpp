#include "grader/copias.h"

#include <algorithm>
#include <unordered_map>

namespace corrector {

namespace {

// A last line without its line end is the same line: the session reads it alike.
std::string conFinesDeLineaIguales(const std::string& texto)
{
    std::string t;
    t.reserve(texto.size() + 1);
    for (std::size_t k = 0; k < texto.size(); ++k) {
        if (texto[k] != '\r')
            t += texto[k];
        else if (k + 1 >= texto.size() || texto[k + 1] != '\n')
            t += '\n';
    }
    if (!t.empty() && t.back() != '\n')
        t += '\n';
    return t;
}

// The same participant of a platform (a file and a text box are two of
// Moodle's folders), or the same folder.
bool mismoAlumno(const Corregido& a, const Corregido& b)
{
    if (!a.participante.empty())
        return a.participante == b.participante;
    return !a.alumno.empty() && a.alumno == b.alumno;
}

// More names than these make a note no one reads.
constexpr std::size_t NOMBRADAS = 3;

std::string nota(const std::vector<Corregido>& resultados, const std::vector<std::size_t>& otras, std::string texto)
{
    for (std::size_t k = 0; k < otras.size() && k < NOMBRADAS; ++k)
        texto += (k == 0 ? "" : ", ") + std::string("«") + resultados[otras[k]].archivo + "»";
    if (otras.size() > NOMBRADAS)
        texto += " y " + std::to_string(otras.size() - NOMBRADAS) + " más";
    return texto;
}

// Each file of a group noted with the group's files of other students.
void anotaGrupos(std::vector<Corregido>& resultados,
                 const std::unordered_map<std::string, std::vector<std::size_t>>& grupos, const std::string& dice)
{
    // The others named in the table's order, whatever order the files came in.
    const std::vector<std::size_t> orden = ordenDe(resultados);
    std::vector<std::size_t> puesto(resultados.size());
    for (std::size_t k = 0; k < orden.size(); ++k)
        puesto[orden[k]] = k;
    std::vector<std::string> notas(resultados.size());
    for (const auto& [clave, iguales] : grupos) {
        for (std::size_t k : iguales) {
            std::vector<std::size_t> otras;
            for (std::size_t o : iguales)
                if (o != k && !mismoAlumno(resultados[o], resultados[k]))
                    otras.push_back(o);
            std::sort(otras.begin(), otras.end(), [&](std::size_t a, std::size_t b) { return puesto[a] < puesto[b]; });
            if (!otras.empty())
                notas[k] = nota(resultados, otras, dice);
        }
    }
    // Added once every group is known, in the results' order.
    for (std::size_t k = 0; k < resultados.size(); ++k)
        if (!notas[k].empty())
            resultados[k].veredicto.notas.push_back(std::move(notas[k]));
}

} // namespace

void anotaCopias(std::vector<Corregido>& resultados, const std::vector<std::string>& respuestas)
{
    std::unordered_map<std::string, std::vector<std::size_t>> porTexto;
    for (std::size_t k = 0; k < resultados.size() && k < respuestas.size(); ++k)
        if (!respuestas[k].empty())
            porTexto[conFinesDeLineaIguales(respuestas[k])].push_back(k);
    anotaGrupos(resultados, porTexto, "mismas respuestas que ");
}

void anotaMismoEjercicio(std::vector<Corregido>& resultados)
{
    std::unordered_map<std::string, std::vector<std::size_t>> porEjercicio;
    for (std::size_t k = 0; k < resultados.size(); ++k)
        if (!resultados[k].ejercicio.empty())
            porEjercicio[resultados[k].ejercicio].push_back(k);
    anotaGrupos(resultados, porEjercicio, "mismo ejercicio que ");
}

} // namespace corrector
