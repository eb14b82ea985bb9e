#pragma once

#include <string>
#include <string_view>

namespace campus {

// Who handed a file in, from the names a platform's bulk download gives.
//
// Moodle ("Descargar todas las entregas", mod/assign's downloader): a folder
// per student and plugin, "Nombre Apellidos_12345_assignsubmission_file",
// with a last "_" before 4.1, holding the files as handed in (subfolders
// kept); the online text as ".../..._assignsubmission_onlinetext/
// onlinetext.html"; with downloads as folders turned off (and before 3.1),
// no folder: "Nombre Apellidos_12345_assignsubmission_file_respuestas.txt".
// The name has every "_" turned into a space, so the first "_" ends it;
// 12345 is the participant's number, the one in the worksheet's
// "Participante 12345". Under blind marking the name is "Participante".
//
// Canvas (the submissions zip, ContentZipper): one file per upload,
// "garciaana_12345_67890_respuestas.txt": the sortable name ("García, Ana")
// lowercased and run together without spaces or signs, "_LATE" ("_late"
// before 2020) when late, the user's id (the gradebook's ID column), the
// attachment's id and the name the student gave it; a text entry is
// "garciaana_12345_text.html", a link "garciaana_12345_link.html".

enum class Plataforma { ninguna, moodle, canvas };

struct Alumno {
    Plataforma plataforma = Plataforma::ninguna;
    std::string nombre;       // as the platform wrote it ("Ana García", "garcíaana")
    std::string participante; // Moodle's participant number, Canvas's user id
    bool tarde = false;       // Canvas's LATE
    bool textoEnLinea = false; // typed in the platform's text box, not a file
    // The platform's own name of the submission, where its feedback goes
    // back: Moodle's folder (for a file with no folder, the folder it would
    // have had), Canvas's file.
    std::string entrega;
};

// From a file's path below the folder given ('/' between its parts): the
// first part that is a Moodle submission's folder (or file), else the file's
// name as Canvas gives it; Plataforma::ninguna for neither.
Alumno alumnoDeRuta(std::string_view ruta);

} // namespace campus
