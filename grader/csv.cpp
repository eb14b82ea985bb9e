#include "grader/csv.h"

#include <optional>
#include <string_view>

namespace corrector {

namespace {

struct Escritor {
    char separador;
    bool protegeFormulas;
    std::string texto;
    bool primero = true;

    void campo(const std::string& valor)
    {
        if (!primero)
            texto += separador;
        primero = false;
        const bool comillas = valor.find_first_of(std::string{separador, '"', '\r', '\n'}) != std::string::npos;
        if (!comillas) {
            texto += valor;
            return;
        }
        texto += '"';
        for (char c : valor)
            texto += c == '"' ? "\"\"" : std::string(1, c);
        texto += '"';
    }

    void textoLibre(const std::string& valor)
    {
        const bool formula = !valor.empty() && std::string_view("=+-@\t\r").find(valor[0]) != std::string_view::npos;
        campo(protegeFormulas && formula ? "'" + valor : valor);
    }

    void numero(std::optional<int> valor) { campo(valor ? std::to_string(*valor) : ""); }

    void finDeRegistro()
    {
        texto += "\r\n";
        primero = true;
    }
};

std::string enLineas(const std::vector<std::string>& lineas)
{
    std::string texto;
    for (const std::string& l : lineas)
        texto += (texto.empty() ? "" : "\n") + l;
    return texto;
}

} // namespace

std::string tablaEnCsv(const std::vector<Corregido>& resultados, Dialecto dialecto, bool detalle, bool porEjercicio)
{
    const bool excel = dialecto == Dialecto::excel;
    Escritor e{excel ? ';' : ',', excel, excel ? "\xEF\xBB\xBF" : ""};
    const bool porParticipante = conParticipantes(resultados);
    for (const char* nombre : {"archivo", "veredicto", "alumno"})
        e.campo(nombre);
    if (porParticipante)
        e.campo("participante");
    if (porEjercicio)
        e.campo("ejercicio");
    for (const char* nombre : {"pasos", "meta_en", "progreso", "columnas", "deshaceres", "rechazos", "notas"})
        e.campo(nombre);
    if (detalle)
        e.campo("operaciones");
    e.finDeRegistro();

    for (const Corregido& r : resultados) {
        const Veredicto& v = r.veredicto;
        const auto siRepetida = [&](std::optional<int> valor) { return v.repetida ? valor : std::nullopt; };
        e.textoLibre(r.archivo);
        e.campo(nombreDeJuicio(v.juicio));
        e.textoLibre(r.alumno);
        if (porParticipante)
            e.textoLibre(r.participante);
        if (porEjercicio)
            e.textoLibre(r.ejercicio);
        e.numero(siRepetida(v.pasos));
        e.numero(siRepetida(v.metaEn));
        e.numero(siRepetida(v.logradas));
        e.numero(siRepetida(v.logradas ? std::optional<int>(v.columnas) : std::nullopt));
        e.numero(siRepetida(v.deshaceres));
        e.numero(siRepetida(v.rechazos));
        e.textoLibre(notasEnLinea(v));
        if (detalle)
            e.textoLibre(enLineas(v.operaciones));
        e.finDeRegistro();
    }
    return e.texto;
}

} // namespace corrector
