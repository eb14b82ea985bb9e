#pragma once

#include "campus/codificacion.h"
#include "campus/numero.h"
#include "campus/registros.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campus {

// A platform's grading sheet, as it exported it.
//
// Moodle's offline grading worksheet (mod/assign's grading table,
// downloaded; read back by assignfeedback_offline): a header of titles in
// the teacher's language, then a row per participant. The import finds its
// columns by their titles: "Identifier" ("Identificador"), whose cells are
// "Participant 12345" ("Participante 12345"), "Grade" ("Calificación") and
// "Last modified (grade)" ("Última modificación (calificación)"); each
// feedback plugin's text by its own, "Feedback comments" ("Comentarios de
// retroalimentación"). "Maximum grade" ("Calificación máxima") gives the
// scale, written as the grades are, with the locale's decimal separator
// ("10,00"); an assignment graded by a scale has "Scale" ("Escala") instead.
// Other columns ("Full name", "Status", dates...) vary and are left alone.
//
// Canvas's gradebook export (GradebookExporter; GradebookImporter reads it
// back): "Student" (or "LastName", "FirstName"), "ID" (the user's id), the
// SIS columns, "Section", custom columns, one column per assignment titled
// "Name (id)", then totals. A row of "Manual Posting" may follow the header,
// then the "    Points Possible" row, whose cells give each assignment's
// points ("(read only)" for the totals); then a row per student. Numbers
// have two decimals in the user's locale; a locale with a decimal comma may
// separate fields with ';'.

enum class Formato { moodle, canvas };

struct Hoja {
    Texto texto;
    char separador = ',';
    std::vector<Registro> registros;
    Formato formato = Formato::moodle;
    bool enEspanol = false;           // Moodle's titles in Spanish
    std::string tarea;                // Canvas: the assignment's column title
    std::size_t columnaNumero = 0;    // Identifier / ID
    std::optional<std::size_t> columnaNombre;
    std::size_t columnaNota = 0;      // Grade / the assignment's column
    std::optional<std::size_t> columnaComentario; // Moodle's feedback comments
    std::optional<std::size_t> columnaMaximo;     // Moodle's maximum grade
    std::optional<Decimal> puntos;    // Canvas's points possible
    std::size_t primerAlumno = 1;     // the first participant's record
};

struct LecturaDeHoja {
    Hoja hoja;
    std::string error; // why it is no sheet that can be filled; empty when it is
};

// columna picks Canvas's assignment by its title, its id or both as the
// header has them; it may be empty when the sheet has only one.
LecturaDeHoja leeHoja(std::string_view bytes, std::string_view columna);

// A sheet is a few hundred bytes a participant: this holds some ten
// thousand, and keeps what reading it costs (each field kept apart, some
// hundred bytes for one of blank lines or commas) under a gigabyte.
inline constexpr std::size_t TAMANO_MAXIMO_HOJA = std::size_t{8} * 1024 * 1024;

// That size, as messages say it: "8 MiB".
inline std::string tamanoMaximoDeHoja() { return std::to_string(TAMANO_MAXIMO_HOJA / (1024 * 1024)) + " MiB"; }

struct Participante {
    std::string numero; // as the downloads name the participant
    std::string nombre; // as the sheet does; empty when it does not
    std::size_t registro;
};

std::vector<Participante> participantesDe(const Hoja& hoja);

} // namespace campus
