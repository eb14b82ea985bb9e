/*
 * Builds one feedback page per student from the graded files, in memory: it returns paths and
 * contents and writes nothing to disk. Results are grouped by student, mejorPrimero orders each
 * group, and the file it puts first decides the folder, the title and the kind of page. If that
 * file has a recorded chain, the page is a worked solution with the verdicts above it; otherwise
 * pagina lists the verdict, notes and steps of each file.
 */
#include "grader/retroalimentacion.h"

#include "campus/alumno.h"
#include "grader/hoja.h"
#include "services/utf8.h"

#include <map>
#include <set>

namespace corrector {

namespace {

std::string html(const std::string& texto)
{
    std::string h;
    // Each character is replaced once, in a single pass, so the ampersand of a replacement is not
    // escaped again.
    for (char c : legible(texto))
        h += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return h;
}

// With no slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string nombreDeArchivo(const std::string& ruta) { return ruta.substr(ruta.rfind('/') + 1); }

// A name that is one folder of the feedback's and no more.
std::string carpetaDe(const Corregido& c)
{
    const campus::Alumno a = campus::alumnoDeRuta(c.archivo);
    std::string nombre = a.plataforma != campus::Plataforma::ninguna ? a.entrega
                         : !c.alumno.empty()                          ? c.alumno
                                                                       : nombreDeArchivo(c.archivo);
    // Both kinds of slash become "_", so that "a/b" makes the one folder "a_b" and not two nested
    // ones.
    for (char& ch : nombre)
        if (ch == '/' || ch == '\\')
            ch = '_';
    // An empty name, "." and ".." would not name a folder of their own, so they give way to a
    // fixed word.
    return nombre.empty() || nombre == "." || nombre == ".." ? "entrega" : nombre;
}

// The verdict colours depend on seccion writing nombreDeJuicio's word as the class: if those words
// change, these selectors must change with them.
const char ESTILO[] = "body{font-family:system-ui,sans-serif;line-height:1.5;margin:0 auto;max-width:40rem;padding:1rem}"
                      "h1{font-size:1.4rem}h2{font-size:1.1rem}h1,h2,li{overflow-wrap:anywhere}"
                      ".correcto{color:#1b5e20}.incorrecto{color:#b71c1c}.error{color:#6d4c41}"
                      ".veredicto{font-weight:bold}ol{padding-left:2rem}";

std::string seccion(const Corregido& c)
{
    const Veredicto& v = c.veredicto;
    const char* juicio = nombreDeJuicio(v.juicio);
    std::string s = "<section>\n<h2>" + html(nombreDeArchivo(c.archivo)) + "</h2>\n<p class=\"veredicto " + juicio +
                    "\">" + juicio + "</p>\n";
    if (!v.notas.empty()) {
        s += "<ul>\n";
        for (const std::string& nota : v.notas)
            s += "<li>" + html(nota) + "</li>\n";
        s += "</ul>\n";
    }
    // Past what a worked solution is written for, a list no one reads.
    if (v.operaciones.size() > solucion::PASOS_MAXIMOS) {
        s += "<p>" + std::to_string(v.operaciones.size()) + " pasos: demasiados para escribirlos aquí.</p>\n";
    } else if (!v.operaciones.empty()) {
        s += "<ol>\n";
        for (const std::string& paso : v.operaciones)
            s += "<li>" + html(paso) + "</li>\n";
        s += "</ol>\n";
    }
    return s + "</section>\n";
}

std::string pagina(const std::string& titulo, const std::vector<const Corregido*>& archivos)
{
    std::string p = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>opfilas: " +
                    html(titulo) + "</title>\n<style>" + ESTILO + "</style>\n</head>\n<body>\n<main>\n<h1>" + html(titulo) +
                    "</h1>\n";
    for (const Corregido* c : archivos)
        p += seccion(*c);
    return p + "</main>\n</body>\n</html>\n";
}

// What the worked solution's page says above the chain: whose it is, and
// each file's verdict.
solucion::Encabezado encabezadoDe(const std::string& titulo, const std::vector<const Corregido*>& archivos)
{
    // Needs at least one file: the first one's verdict joins the title, and each of the others
    // becomes a note.
    const auto veredicto = [](const Corregido& c) {
        const std::string notas = notasEnLinea(c.veredicto);
        return "«" + nombreDeArchivo(c.archivo) + "»: " + nombreDeJuicio(c.veredicto.juicio) + (notas.empty() ? "" : ": " + notas);
    };
    solucion::Encabezado e{titulo + " — " + veredicto(*archivos.front()), {}};
    for (std::size_t k = 1; k < archivos.size(); ++k)
        e.notas.push_back("también entregó " + veredicto(*archivos[k]));
    return e;
}

} // namespace

std::vector<ArchivoNuevo> retroalimentacion(const std::vector<Corregido>& resultados, bool parcial, const Cadenas& cadenas,
                                            const solucion::Opciones& opciones)
{
    // Each student's files, students in the results' order.
    std::vector<std::string> orden;
    // The pointers lead into resultados, which stays unchanged for the whole call; nothing
    // returned keeps them.
    std::map<std::string, std::vector<const Corregido*>> porAlumno;
    for (const Corregido& c : resultados) {
        // The best identification at hand groups the files: number, then name, then path. The
        // prefix keeps the kinds apart, so participant 7 ("p7") and a student named "7" ("a7") are
        // not merged. A file with neither number nor name gets a page of its own.
        const std::string clave = !c.participante.empty() ? "p" + c.participante
                                  : !c.alumno.empty()      ? "a" + c.alumno
                                                           : "f" + c.archivo;
        // Must come before the next line, where operator[] creates the entry and would hide that
        // the key is new.
        if (!porAlumno.contains(clave))
            orden.push_back(clave);
        porAlumno[clave].push_back(&c);
    }
    std::vector<ArchivoNuevo> archivos;
    std::set<std::string> usadas;
    for (const std::string& clave : orden) {
        const std::vector<const Corregido*> suyos = mejorPrimero(porAlumno[clave], parcial);
        const std::string base = carpetaDe(*suyos.front());
        std::string carpeta = base;
        // Different students can lead to the same folder name, and one page would then take
        // another's path. Three that give "ana" get "ana", "ana-2" and "ana-3"; a suffixed name
        // already in use is skipped too.
        for (int k = 2; usadas.contains(carpeta); ++k)
            carpeta = base + "-" + std::to_string(k);
        usadas.insert(carpeta);
        const std::string titulo = suyos.front()->alumno.empty() ? nombreDeArchivo(suyos.front()->archivo)
                                                                 : suyos.front()->alumno;
        // Only the first file's chain is looked up, by its path: a chain recorded for another of
        // the student's files does not change the page.
        const auto cadena = cadenas.find(suyos.front()->archivo);
        archivos.push_back({carpeta + "/opfilas.html",
                            cadena == cadenas.end() ? pagina(titulo, suyos)
                                                    : solucion::solucionEnHtml(cadena->second, opciones, encabezadoDe(titulo, suyos))});
    }
    return archivos;
}

} // namespace corrector
