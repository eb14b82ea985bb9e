/*
 * Reads a grade sheet exported by Moodle or Canvas and finds the columns and rows that matter in
 * it. leeHoja decodes the bytes, recognises separator and format from the header, and passes the
 * parsed records to leeMoodle or leeCanvas; both fill the same Hoja and return an error text,
 * empty on success. participantesDe walks the student rows through the fields they set, so it can
 * run only once those are in place, as leeMoodle itself does near its end.
 */
#include "campus/hoja.h"

#include <algorithm>
#include <initializer_list>

namespace campus {

namespace {

struct Titulo {
    std::string_view en, es;
};

// Moodle's titles, in its English and Spanish language packs.
constexpr Titulo IDENTIFICADOR{"Identifier", "Identificador"};
constexpr Titulo NOTA{"Grade", "Calificación"};
constexpr Titulo MODIFICADA{"Last modified (grade)", "Última modificación (calificación)"};
constexpr Titulo MAXIMO{"Maximum grade", "Calificación máxima"};
constexpr Titulo ESCALA{"Scale", "Escala"};
constexpr Titulo COMENTARIO{"Feedback comments", "Comentarios de retroalimentación"};
constexpr Titulo NOMBRE{"Full name", "Nombre completo"};

// Folds only the letters A to Z. Accented letters are compared byte by byte, so "CALIFICACIÓN"
// does not equal "Calificación".
bool igualesSinMayusculas(std::string_view a, std::string_view b)
{
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return minuscula(x) == minuscula(y);
           });
}

std::optional<std::size_t> columnaDe(const Registro& cabecera, std::string_view titulo)
{
    // Titles are trimmed before comparing, and the leftmost match wins if a title is repeated.
    for (std::size_t k = 0; k < cabecera.campos.size(); ++k)
        if (igualesSinMayusculas(recortado(cabecera.campos[k].valor), titulo))
            return k;
    return std::nullopt;
}

std::optional<std::size_t> columnaDe(const Registro& cabecera, Titulo t)
{
    const std::optional<std::size_t> en = columnaDe(cabecera, t.en);
    return en ? en : columnaDe(cabecera, t.es);
}

// leeMoodle dereferences the first two of these columns unchecked, so it may be called only on a
// header that passes here.
bool esMoodle(const Registro& c)
{
    return columnaDe(c, IDENTIFICADOR) && columnaDe(c, NOTA) && columnaDe(c, MODIFICADA);
}

// As Canvas's importer tells its header.
bool esCanvas(const Registro& c)
{
    const auto contiene = [&](std::size_t k, std::string_view texto) {
        return k < c.campos.size() && c.campos[k].valor.find(texto) != std::string::npos;
    };
    const bool estudiante = (contiene(0, "Student") && contiene(1, "ID")) ||
                            (contiene(0, "LastName") && contiene(1, "FirstName") && contiene(2, "ID"));
    return c.campos.size() > 3 && estudiante && columnaDe(c, "Section");
}

// A record may have fewer fields than the header; a missing cell reads as empty. The static string
// keeps the returned reference valid.
const std::string& celda(const Hoja& h, std::size_t registro, std::size_t columna)
{
    static const std::string vacia;
    const std::vector<Campo>& campos = h.registros[registro].campos;
    return columna < campos.size() ? campos[columna].valor : vacia;
}

std::string entreComillas(std::string_view t) { return "«" + std::string(t) + "»"; }

std::string leeMoodle(Hoja& h)
{
    const Registro& c = h.registros[0];
    h.columnaNumero = *columnaDe(c, IDENTIFICADOR);
    // The identifier's title settles the sheet's language, which the error messages below use to
    // name columns as the user sees them.
    h.enEspanol = !columnaDe(c, IDENTIFICADOR.en);
    h.columnaNota = *columnaDe(c, NOTA);
    h.columnaNombre = columnaDe(c, NOMBRE);
    h.columnaComentario = columnaDe(c, COMENTARIO);
    h.columnaMaximo = columnaDe(c, MAXIMO);
    const auto titulo = [&](Titulo t) { return entreComillas(h.enEspanol ? t.es : t.en); };
    // Tested before the plain missing-column error, so that a task graded on a scale gets its own
    // explanation.
    if (!h.columnaMaximo && columnaDe(c, ESCALA))
        return "la tarea se califica con una escala (la columna " + titulo(ESCALA) +
               "), no con puntos: no hay calificación que poner";
    if (!h.columnaMaximo)
        return "a la hoja de Moodle le falta la columna " + titulo(MAXIMO);
    // One unreadable maximum rejects the whole sheet here. participantesDe needs columnaNumero and
    // columnaNombre, so this loop has to stay below their assignments.
    for (const Participante& p : participantesDe(h))
        if (!decimalDe(celda(h, p.registro, *h.columnaMaximo)))
            return "la calificación máxima de " + entreComillas(celda(h, p.registro, h.columnaNumero)) + ", " +
                   entreComillas(celda(h, p.registro, *h.columnaMaximo)) + ", no es un número";
    return "";
}

const std::initializer_list<std::string_view> NO_SON_TAREAS = {
    "Current Score", "Current Points", "Current Grade",  "Final Score",    "Final Points",
    "Final Grade",   "Override Score", "Override Grade", "Override Status",
};

// "Name (id)", as Canvas titles an assignment: the title and the id.
std::optional<std::pair<std::string_view, std::string_view>> tareaDeTitulo(std::string_view t)
{
    if (t.size() < 4 || t.back() != ')')
        return std::nullopt;
    // The last " (" is taken, so a title may hold parentheses of its own. In "Tema 1 (123)", of 12
    // characters, abre is 6 and the id is the 12 - 6 - 3 = 3 characters from position 8.
    const std::size_t abre = t.rfind(" (");
    if (abre == std::string_view::npos || abre == 0)
        return std::nullopt;
    const std::string_view id = t.substr(abre + 2, t.size() - abre - 3);
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    // Looked for anywhere in the title, so a total such as "Tareas Final Score (12)" is left out
    // although it ends in an id.
    for (std::string_view otra : NO_SON_TAREAS)
        if (t.find(otra) != std::string_view::npos)
            return std::nullopt;
    return std::pair{t.substr(0, abre), id};
}

std::string listaDe(const std::vector<std::string>& titulos)
{
    std::string lista;
    for (const std::string& t : titulos)
        lista += (lista.empty() ? "" : ", ") + entreComillas(t);
    return lista;
}

std::string eligeTarea(Hoja& h, std::string_view columna)
{
    const Registro& c = h.registros[0];
    std::vector<std::size_t> tareas;
    std::vector<std::string> titulos;
    std::optional<std::size_t> elegida;
    for (std::size_t k = 0; k < c.campos.size(); ++k) {
        const auto tarea = tareaDeTitulo(c.campos[k].valor);
        if (!tarea)
            continue;
        tareas.push_back(k);
        titulos.push_back(c.campos[k].valor);
        // The caller may give the full title, the name alone or the id alone. The leftmost match
        // is kept, while the loop goes on collecting titles for the error messages.
        if (!columna.empty() && !elegida && (columna == c.campos[k].valor || columna == tarea->first || columna == tarea->second))
            elegida = k;
    }
    if (tareas.empty())
        return "la hoja de Canvas no tiene ninguna tarea (una columna «Nombre (id)»)";
    if (!columna.empty() && !elegida)
        return "la hoja de Canvas no tiene la tarea " + entreComillas(columna) + "; tiene " + listaDe(titulos);
    // With no column asked for, a single task is taken by default, but several are refused rather
    // than guessed between.
    if (!elegida && tareas.size() > 1)
        return "la hoja de Canvas tiene " + std::to_string(tareas.size()) + " tareas (" + listaDe(titulos) +
               "): hay que decir cuál";
    h.columnaNota = elegida.value_or(tareas.front());
    h.tarea = c.campos[h.columnaNota].valor;
    return "";
}

std::string leeCanvas(Hoja& h, std::string_view columna)
{
    const Registro& c = h.registros[0];
    h.columnaNumero = *columnaDe(c, "ID");
    h.columnaNombre = 0;
    if (std::string error = eligeTarea(h, columna); !error.empty())
        return error;
    // The points row is searched for, since other rows may stand between it and the header; a
    // substring search also accepts a label padded with spaces.
    for (std::size_t r = 1; r < h.registros.size(); ++r) {
        if (celda(h, r, 0).find("Points Possible") == std::string::npos)
            continue;
        const std::string& puntos = celda(h, r, h.columnaNota);
        // Checked before parsing, because this text is not a number and would otherwise be
        // reported as bad points.
        if (puntos.find("read only") != std::string::npos)
            return "la columna " + entreComillas(h.tarea) + " es de solo lectura en Canvas";
        h.puntos = decimalDe(puntos);
        if (!h.puntos)
            return "los puntos de " + entreComillas(h.tarea) + ", " + entreComillas(puntos) + ", no son un número";
        // Students start right below the points row, so neither it nor the rows above are taken
        // for one.
        h.primerAlumno = r + 1;
        return "";
    }
    return "a la hoja de Canvas le falta la fila «Points Possible»";
}

// Gives "12345" for "Participante 12345", and an empty view when the text does not end in a digit.
std::string_view numeroAlFinal(std::string_view t)
{
    t = recortado(t);
    std::size_t k = t.size();
    while (k > 0 && t[k - 1] >= '0' && t[k - 1] <= '9')
        --k;
    return t.substr(k);
}

} // namespace

LecturaDeHoja leeHoja(std::string_view bytes, std::string_view columna)
{
    LecturaDeHoja l;
    Hoja& h = l.hoja;
    h.texto = textoDe(bytes);
    if (!h.texto.error.empty()) {
        l.error = "la hoja no se puede leer: " + h.texto.error;
        return l;
    }
    // Under the wrong separator the header does not split into the expected titles, so neither
    // format is recognised and the next one is tried. Only the first record is parsed for this;
    // the whole text is split once the separator is known.
    for (char separador : {',', ';', '\t'}) {
        const Registro cabecera = primerRegistro(h.texto.texto, separador);
        if (esMoodle(cabecera) || esCanvas(cabecera)) {
            h.separador = separador;
            h.formato = esMoodle(cabecera) ? Formato::moodle : Formato::canvas;
            h.registros = registrosDe(h.texto.texto, separador);
            // On failure the Hoja is left partly filled, so l.error has to be looked at before
            // using it.
            l.error = h.formato == Formato::moodle ? leeMoodle(h) : leeCanvas(h, columna);
            return l;
        }
    }
    l.error = "no es una hoja de calificaciones de Moodle (con las columnas «Identificador», «Calificación» y "
              "«Última modificación (calificación)», o «Identifier», «Grade» y «Last modified (grade)») "
              "ni de Canvas (con «Student», «ID» y «Section»)";
    return l;
}

std::vector<Participante> participantesDe(const Hoja& h)
{
    std::vector<Participante> participantes;
    // In this variant the surname is in column 0 and the first name in column 1, so the two are
    // joined below as "Ana García"; columnaNombre alone would give just the surname.
    const bool apellidosPrimero = h.formato == Formato::canvas && celda(h, 0, 0) == "LastName";
    for (std::size_t r = h.primerAlumno; r < h.registros.size(); ++r) {
        const std::string_view id = recortado(celda(h, r, h.columnaNumero));
        // Moodle's cell may have words before the number, while Canvas's must be all digits. Rows
        // that yield no such number are skipped, not reported.
        const std::string_view numero = h.formato == Formato::moodle ? numeroAlFinal(id) : id;
        if (numero.empty() || numeroAlFinal(numero) != numero)
            continue;
        // Keeps the record's index in the sheet, which differs from its position in this list, so
        // that its cells can be found again.
        Participante p{std::string(numero), "", r};
        if (apellidosPrimero)
            p.nombre = celda(h, r, 1) + " " + celda(h, r, 0);
        else if (h.columnaNombre)
            p.nombre = celda(h, r, *h.columnaNombre);
        participantes.push_back(std::move(p));
    }
    return participantes;
}

} // namespace campus
