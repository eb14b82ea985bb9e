/*
 * Turns a class's exercises into CSV text and reads such text back into parallel lists of files,
 * participants and names, with at most one goal. Reading first cuts the text into records of
 * fields, then checks each record against the header, whose columns are looked up by name. The
 * first failed check ends it with a Clave that carries nothing but its error, so error has to be
 * looked at before the lists. Writer and reader share the column names and the apostrophe rule for
 * names, and a change on one side needs its match on the other.
 */
#include "metas/clave.h"

#include "services/csv.h"

#include <algorithm>

namespace {

using Campos = std::vector<std::string>;

// The columns the grader reads.
const char COLUMNA_ARCHIVO[] = "archivo";
const char COLUMNA_OBJETIVO[] = "objetivo";
const char COLUMNA_PARTICIPANTE[] = "participante";
const char COLUMNA_NOMBRE[] = "nombre";

// A name from a platform is anyone's text: led by an apostrophe where a
// spreadsheet would take it for a formula, and where it has one already,
// so that the reader takes the first apostrophe away and nothing else.
std::string protegido(const std::string& nombre)
{
    // The apostrophe is in the set so that the round trip is exact: "=1+1" goes out as "'=1+1" and
    // "'x" as "''x", and taking one apostrophe away restores both. The empty test must come first,
    // as nombre[0] is read after it.
    const bool formula = !nombre.empty() && std::string_view("=+-@\t\r'").find(nombre[0]) != std::string_view::npos;
    return formula ? "'" + nombre : nombre;
}

std::string sinProteccion(const std::string& nombre) { return nombre.starts_with('\'') ? nombre.substr(1) : nombre; }

// RFC 4180's records: a field in quotes may hold the separator, quotes
// doubled and line breaks. Nothing when a quote is left open.
std::optional<std::vector<Campos>> registrosDe(std::string_view texto, char separador)
{
    // Three levels fill up in turn: characters go to campo, finished fields to registro, finished
    // records to registros.
    std::vector<Campos> registros;
    Campos registro;
    std::string campo;
    bool entreComillas = false;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const char c = texto[k];
        if (entreComillas) {
            // Inside quotes a separator or line break is plain text, and a quote needs a look
            // ahead: doubled it stands for one, alone it closes. So "a""b" in quotes reads as a"b.
            if (c != '"')
                campo += c;
            else if (k + 1 < texto.size() && texto[k + 1] == '"')
                campo += texto[++k];
            else
                entreComillas = false;
        } else if (c == '"') {
            // A quote opens a quoted stretch even in mid-field, and leaves no trace in the field
            // itself: ab"c,d"e reads as the single field abc,de.
            entreComillas = true;
        } else if (c == separador) {
            registro.push_back(std::move(campo));
            // A moved-from string has no promised contents, so it is cleared before the next field
            // is gathered.
            campo.clear();
        } else if (c == '\n' || c == '\r') {
            // LF, CR and CRLF each end one record; the LF of a CRLF is skipped so that it does not
            // end a second one.
            if (c == '\r' && k + 1 < texto.size() && texto[k + 1] == '\n')
                ++k;
            registro.push_back(std::move(campo));
            campo.clear();
            registros.push_back(std::move(registro));
            registro.clear();
        } else {
            campo += c;
        }
    }
    if (entreComillas)
        return std::nullopt;
    // The last record may lack a line break. After "a," campo is empty but registro is not, so the
    // empty second field is still added; after a final line break both are empty and nothing is.
    if (!campo.empty() || !registro.empty()) {
        registro.push_back(std::move(campo));
        registros.push_back(std::move(registro));
    }
    // Blank lines, as an editor may leave at the end, are no records.
    std::erase_if(registros, [](const Campos& r) { return r.size() == 1 && r[0].empty(); });
    return registros;
}

// The match is exact, and the first one wins if a header repeats a name.
std::optional<std::size_t> columna(const Campos& cabecera, std::string_view nombre)
{
    const auto p = std::find(cabecera.begin(), cabecera.end(), nombre);
    return p == cabecera.end() ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(p - cabecera.begin()));
}

// Starts from a fresh Clave, so that no files gathered before the failure travel with the error.
Clave rechazo(std::string motivo)
{
    Clave c;
    c.error = std::move(motivo);
    return c;
}

} // namespace

std::string claveEnCsv(const std::vector<EjercicioDeClave>& ejercicios)
{
    EscritorCsv e;
    // The goal too: the grader takes a class's goal from here.
    for (const char* nombre : {"variante", COLUMNA_ARCHIVO, "semilla", "generador", COLUMNA_OBJETIVO, "matriz"})
        e.campo(nombre);
    // A key without participants stays as keys were before them.
    const bool conParticipantes = std::any_of(ejercicios.begin(), ejercicios.end(),
                                              [](const EjercicioDeClave& x) { return !x.participante.empty(); });
    // One exercise with a participant is enough to bring both columns in for the whole key; the
    // others then get empty fields. The same flag rules the header and the records, which keeps
    // their field counts equal, as leeClave demands.
    if (conParticipantes) {
        e.campo(COLUMNA_PARTICIPANTE);
        e.campo(COLUMNA_NOMBRE);
    }
    e.finDeRegistro();
    for (const EjercicioDeClave& x : ejercicios) {
        e.campo(std::to_string(x.variante));
        e.campo(x.archivo);
        e.campo(std::to_string(x.semilla));
        e.campo(std::to_string(x.generador));
        e.campo(nombreDeMeta(x.meta));
        e.campo(x.matriz);
        if (conParticipantes) {
            e.campo(x.participante);
            e.campo(protegido(x.nombre));
        }
        e.finDeRegistro();
    }
    return std::move(e.texto);
}

bool esNombreSolo(std::string_view nombre)
{
    // The length 3 is given because the set holds a NUL, at which a plain literal would end.
    return !nombre.empty() && nombre != "." && nombre != ".." &&
           nombre.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

Clave leeClave(std::string_view texto)
{
    // Left in place, the mark would become part of the first column's name, and that column would
    // not be found.
    if (texto.starts_with("\xEF\xBB\xBF"))
        texto.remove_prefix(3);
    // The first line alone decides the separator, and a comma anywhere in it wins:
    // "archivo;objetivo" gives ';', while a lone "archivo" gives ','.
    const std::string_view primera = texto.substr(0, texto.find_first_of("\r\n"));
    const char separador = primera.find(',') == std::string_view::npos && primera.find(';') != std::string_view::npos ? ';' : ',';
    const std::optional<std::vector<Campos>> registros = registrosDe(texto, separador);
    if (!registros)
        return rechazo("unas comillas sin cerrar");
    if (registros->empty())
        return rechazo("está vacía");
    const Campos& cabecera = registros->front();
    const std::optional<std::size_t> archivo = columna(cabecera, COLUMNA_ARCHIVO), objetivo = columna(cabecera, COLUMNA_OBJETIVO),
                                     participante = columna(cabecera, COLUMNA_PARTICIPANTE),
                                     nombreDelParticipante = columna(cabecera, COLUMNA_NOMBRE);
    // This is the one column a key must have; the other three may be absent.
    if (!archivo)
        return rechazo("no tiene la columna «archivo»");
    if (registros->size() == 1)
        return rechazo("no tiene ningún ejercicio");

    Clave clave;
    for (std::size_t k = 1; k < registros->size(); ++k) {
        const Campos& r = (*registros)[k];
        // The header counts as record 1. Blank lines are already gone and quoted fields may span
        // lines, so this number can differ from an editor's line number.
        const std::string linea = "el registro " + std::to_string(k + 1);
        // The column positions come from the header and index r unchecked below, so a record of
        // another length must stop here.
        if (r.size() != cabecera.size())
            return rechazo(linea + " tiene " + std::to_string(r.size()) + " campos, no " + std::to_string(cabecera.size()));
        const std::string& nombre = r[*archivo];
        if (!esNombreSolo(nombre))
            return rechazo(linea + " no tiene un nombre de archivo: " + entreComillas(nombre));
        if (std::find(clave.archivos.begin(), clave.archivos.end(), nombre) != clave.archivos.end())
            return rechazo("el archivo " + entreComillas(nombre) + " está dos veces");
        clave.archivos.push_back(nombre);
        // The three lists grow together, with "" for an absent column, and before the continue
        // below, so that one index serves them all.
        clave.participantes.push_back(participante ? r[*participante] : "");
        clave.nombres.push_back(nombreDelParticipante ? sinProteccion(r[*nombreDelParticipante]) : "");
        // An empty goal neither sets the class's goal nor contradicts it.
        if (!objetivo || r[*objetivo].empty())
            continue;
        const std::optional<Meta> meta = metaDeNombre(r[*objetivo]);
        if (!meta)
            return rechazo(linea + " tiene un objetivo desconocido: " + entreComillas(r[*objetivo]));
        // The first goal named becomes the class's, and later records must agree with it or leave
        // theirs empty.
        if (clave.meta && *clave.meta != *meta)
            return rechazo(std::string("da dos objetivos, ") + nombreDeMeta(*clave.meta) + " y " + nombreDeMeta(*meta));
        clave.meta = meta;
    }
    return clave;
}
