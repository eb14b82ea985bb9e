#include "grader/copias.h"

#include <unordered_map>

namespace corrector {

namespace {

std::string conFinesDeLineaIguales(const std::string& texto)
{
    std::string t;
    t.reserve(texto.size());
    for (std::size_t k = 0; k < texto.size(); ++k) {
        if (texto[k] != '\r')
            t += texto[k];
        else if (k + 1 >= texto.size() || texto[k + 1] != '\n')
            t += '\n';
    }
    return t;
}

// Who handed a file in: the participant of a platform (a file and a text
// box are two of Moodle's folders), else the folder; empty when neither is
// known, and then the file is nobody else's.
std::string autor(const Corregido& c)
{
    if (!c.participante.empty())
        return "p" + c.participante;
    if (!c.alumno.empty())
        return "a" + c.alumno;
    return {};
}

// More names than these make a note no one reads.
constexpr std::size_t NOMBRADAS = 3;

// The first files named, the rest counted.
std::string nota(const std::vector<Corregido>& resultados, const std::vector<std::size_t>& nombradas,
                 std::size_t cuantas, std::string texto)
{
    for (std::size_t k = 0; k < nombradas.size(); ++k)
        texto += (k == 0 ? "" : ", ") + std::string("«") + resultados[nombradas[k]].archivo + "»";
    if (cuantas > nombradas.size())
        texto += " y " + std::to_string(cuantas - nombradas.size()) + " más";
    return texto;
}

// Each file of a group noted with the group's files of other students. A
// class may hand in one text many times over, so a file's count of others
// comes from its author's count in the group, not from comparing pairs.
void anotaGrupos(std::vector<Corregido>& resultados,
                 const std::unordered_map<std::string, std::vector<std::size_t>>& grupos, const std::string& dice)
{
    std::vector<std::string> autores(resultados.size());
    for (std::size_t k = 0; k < resultados.size(); ++k)
        autores[k] = autor(resultados[k]);
    std::vector<std::string> notas(resultados.size());
    for (const auto& [clave, iguales] : grupos) {
        std::unordered_map<std::string, std::size_t> porAutor;
        for (std::size_t k : iguales)
            if (!autores[k].empty())
                ++porAutor[autores[k]];
        for (std::size_t k : iguales) {
            const bool conAutor = !autores[k].empty();
            const std::size_t cuantas = iguales.size() - (conAutor ? porAutor[autores[k]] : 1);
            if (cuantas == 0)
                continue;
            std::vector<std::size_t> nombradas;
            for (std::size_t o : iguales) {
                if (nombradas.size() == NOMBRADAS)
                    break;
                if (o != k && (!conAutor || autores[o] != autores[k]))
                    nombradas.push_back(o);
            }
            notas[k] = nota(resultados, nombradas, cuantas, dice);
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
