/*
 * Writes a chain as one HTML page with its style inside. Small functions turn names, matrices,
 * arrows and steps into markup, and the HTML table hands them to escrita together with the chain.
 * documentoEnHtml joins the resulting pieces into the page. It adds the title, the pieces and the
 * notices as they come, so these must already be HTML; only the heading is still plain text and is
 * escaped while it is written.
 */
#include "solution/solucion.h"

#include "solution/avisos.h"
#include "solution/recorrido.h"
#include "services/utf8.h"

#include <cstdint>
#include <utility>

namespace solucion {

namespace {

// Inline, so that the file shows the same anywhere, with no request: a
// phone's width, each matrix scrolling in its own box when wider.
const char* const ESTILO =
    "body{font-family:system-ui,sans-serif;line-height:1.4;margin:0;padding:1em;max-width:60em}\n"
    "h1{font-size:1.3em}\n"
    ".encabezado{border-left:4px solid #555;padding:.2em .8em;margin:1em 0;overflow-wrap:anywhere}\n"
    ".veredicto{font-weight:bold}\n"
    ".cadena{display:flex;flex-wrap:wrap;align-items:center;gap:.6em .4em}\n"
    ".paso{display:flex;align-items:center;gap:.4em;min-width:0;max-width:100%}\n"
    ".caja{overflow-x:auto;min-width:0;max-width:100%}\n"
    ".matriz{border-collapse:separate;border-spacing:0;border-left:2px solid;border-right:2px solid;"
    "border-radius:.9em;padding:.2em .3em}\n"
    ".matriz td{text-align:right;white-space:nowrap;padding:.15em .4em}\n"
    ".matriz td.barra{border-left:1px solid}\n"
    ".flecha{display:flex;flex-direction:column;align-items:stretch;text-align:center;font-size:.9em}\n"
    ".flecha .op{white-space:nowrap;padding:0 .3em}\n"
    ".punta{display:block;border-top:2px solid;position:relative;min-width:2.5em;margin:.2em 0}\n"
    ".punta::after{content:\"\";position:absolute;right:-2px;top:-6px;border-left:9px solid;"
    "border-top:5px solid transparent;border-bottom:5px solid transparent}\n"
    ".fr{position:relative;display:inline-flex;flex-direction:column;vertical-align:middle;text-align:center;font-size:.85em}\n"
    ".fr .num{border-bottom:1px solid;padding:0 .15em}\n"
    ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}\n";

// Text in HTML: every character that could open markup as a reference.
std::string escapado(const std::string& texto)
{
    std::string t;
    t.reserve(texto.size());
    // Going byte by byte cannot split a UTF-8 character: the five characters replaced are ASCII,
    // and the bytes of a longer sequence are 0x80 or above.
    for (char c : texto) {
        switch (c) {
        case '&': t += "&amp;"; break;
        case '<': t += "&lt;"; break;
        case '>': t += "&gt;"; break;
        case '"': t += "&quot;"; break;
        case '\'': t += "&#39;"; break;
        default: t += c;
        }
    }
    return t;
}

// Unreadable characters are replaced before escaping, so that the check sees the name itself and
// not its references.
std::string nombreEnHtml(const std::string& archivo) { return escapado(nombreLegible(archivo)); }

// A minus sign, not a hyphen.
const char* const MENOS = "\xE2\x88\x92";

// An entry; a fraction stacked, its text for whoever cannot see it.
std::string racEnHtml(rac r)
{
    // The sign is read from num alone and written before the fraction, not inside its numerator:
    // -3/4 gives the minus sign, then 3 over 4.
    const std::string signo = r.num < 0 ? MENOS : "";
    // Widened before it is negated, because the lowest 32-bit value, -2147483648, has no positive
    // counterpart in 32 bits.
    const std::int64_t num = r.num < 0 ? -static_cast<std::int64_t>(r.num) : r.num;
    if (r.den == 1)
        return signo + std::to_string(num);
    const std::string n = std::to_string(num), d = std::to_string(r.den);
    // The stacked numbers are hidden from screen readers, which get the "3/4" of the sr span
    // instead; without aria-hidden they would read the fraction twice.
    return signo + "<span class=\"fr\"><span class=\"sr\">" + n + "/" + d + "</span><span class=\"num\" aria-hidden=\"true\">" + n +
           "</span><span class=\"den\" aria-hidden=\"true\">" + d + "</span></span>";
}

std::string matrizEnHtml(const Matriz& a, int barra)
{
    // Index of the first column after the bar, whose cells carry the line on their left: with 4
    // columns and barra 1 it is 3. It is -1, which no j equals, when barra is 0 or would leave no
    // column before it.
    const int corte = barra > 0 && barra < a.n ? a.n - barra : -1;
    std::string t = "<div class=\"caja\"><table class=\"matriz\">";
    for (int i = 0; i < a.m; ++i) {
        t += "<tr>";
        for (int j = 0; j < a.n; ++j)
            t += (j == corte ? "<td class=\"barra\">" : "<td>") + racEnHtml(a.en(i, j)) + "</td>";
        t += "</tr>";
    }
    return t + "</table></div>";
}

// The operations over a drawn arrow, one a line, or the name of code 100 or 200.
std::string flechaEnHtml(const Eslabon& eslabon, const Notacion& notacion)
{
    std::string t = "<div class=\"flecha\">";
    // An arrow has either this name or the lines of the loop below, which does nothing when pasos
    // is empty. Three grouped additions give three spans, stacked by the column layout of .flecha.
    if (eslabon.pasos.empty())
        t += "<span class=\"op\">" + escapado(nombreDelEfecto({0}, eslabon.efecto)) + "</span>";
    for (const Paso& paso : eslabon.pasos)
        t += "<span class=\"op\">" + escapado(pasoEnTexto(paso, notacion)) + "</span>";
    return t + "<span class=\"punta\" aria-hidden=\"true\"></span></div>";
}

std::string operacionEnHtml(const Paso& paso, const Notacion& notacion) { return escapado(pasoEnTexto(paso, notacion)); }

std::string encabezadoEnHtml(const Encabezado& encabezado)
{
    // With neither verdict nor notes there is no section, as its border would show around nothing.
    if (encabezado.veredicto.empty() && encabezado.notas.empty())
        return "";
    std::string t = "<section class=\"encabezado\">\n";
    if (!encabezado.veredicto.empty())
        t += "<p class=\"veredicto\">" + escapado(legible(encabezado.veredicto, "?")) + "</p>\n";
    if (!encabezado.notas.empty()) {
        t += "<ul>\n";
        for (const std::string& nota : encabezado.notas)
            t += "<li>" + escapado(legible(nota, "?")) + "</li>\n";
        t += "</ul>\n";
    }
    return t + "</section>\n";
}

// Both pointers in partes may be null: without encabezado the heading is left out, and without
// cadena the pieces are, while the title and the notices are still written.
std::string documentoEnHtml(const Partes& partes, const Opciones&)
{
    std::string t = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<title>" + partes.titulo + "</title>\n<style>\n" + ESTILO + "</style>\n</head>\n<body>\n<main>\n"
                    "<h1>" + partes.titulo + "</h1>\n";
    // Reserved once the head is written, so that t.size() counts it. The 64 bytes a piece cover
    // its div, which takes 25; a low estimate would only cost a reallocation.
    t.reserve(largoDe(partes) + 64 * partes.piezas.size() + t.size());
    if (partes.encabezado != nullptr)
        t += encabezadoEnHtml(*partes.encabezado);
    if (partes.cadena != nullptr) {
        t += "<div class=\"cadena\">\n";
        for (const std::string& pieza : partes.piezas)
            t += "<div class=\"paso\">" + pieza + "</div>\n";
        t += "</div>\n";
    }
    for (const std::string& aviso : partes.avisos)
        t += "<p>" + aviso + "</p>\n";
    t += "</main>\n</body>\n</html>\n";
    return t;
}

// k counts from 0 and the unknowns from 1, so k = 0 is written with subscript 1.
std::string incognitaEnHtml(int k) { return "x" + subindiceEnTexto(k + 1); }
// A coefficient of 1 is left out, so that the unknown stands alone; -1 is not shortened here.
std::string coeficienteEnHtml(rac r) { return r.num == r.den ? "" : racEnHtml(r); }
std::string tal(const std::string& formula) { return formula; }
// The values are matched by position, so their order must follow the fields of EstiloDeSistema;
// the same holds for HTML below and Escritor.
const EstiloDeSistema SISTEMA = {incognitaEnHtml, racEnHtml, coeficienteEnHtml, " + ", " − ", "−", tal};

const Escritor HTML = {nombreEnHtml, matrizEnHtml, flechaEnHtml, operacionEnHtml, documentoEnHtml, &SISTEMA};

} // namespace

// The false keeps one arrow for each step; additions are not grouped here.
std::string solucionEnHtml(const Historia& hist, const Opciones& opciones) { return solucionEnHtml(cadenaDe(hist, false), opciones); }

std::string solucionEnHtml(Cadena cadena, const Opciones& opciones, const Encabezado& encabezado)
{
    // The address is passed even when the heading is empty, since encabezadoEnHtml then writes
    // nothing.
    return escrita(std::move(cadena), opciones, HTML, &encabezado);
}

} // namespace solucion
