/*
 * Writes the Spanish texts that go with the exercises and gathers them, with the data and answers
 * each Ejercicio already holds, into a list of paths and contents. archivosDe drives it: per
 * exercise it asks for the student's sheet, the grading guide and the teacher's record, and for a
 * class it adds one key. Prose goes through parrafo, which breaks the lines; commands, the page's
 * address and printed matrices are joined outside it, so they keep their own line breaks. Matrices
 * are printed by the Programa received, and the functions here keep no state between calls.
 */
#include "generator/textos.h"
#include "generator/version.h"

#include "generator/direccion.h"
#include "metas/clave.h"
#include "metas/pista.h"
#include "services/utf8.h"
#include "solution/sistema.h"

#include <algorithm>

namespace generador {

#ifndef OPFILAS_VERSION
#define OPFILAS_VERSION "?"
#endif

namespace {

std::string aLaDerecha(const std::string& s, std::size_t ancho)
{
    // Widths are counted in code points, not bytes: "x₁" takes 4 bytes but 2 places, so a width of
    // 4 puts two blanks before it. The comparison comes before the subtraction because an unsigned
    // difference below zero would wrap to a huge count; a text wider than ancho comes back whole.
    return std::string(ancho > puntosDeCodigo(s) ? ancho - puntosDeCodigo(s) : 0, ' ') + s;
}

// The lines moved left together until the leftmost starts two blanks in.
std::string sinSangriaDeMas(const std::string& lineas)
{
    std::size_t menor = std::string::npos;
    // Each line has to end in a newline. Without one, find gives npos, npos + 1 wraps to 0, and
    // the walk would begin again at the first line.
    for (std::size_t desde = 0; desde < lineas.size(); desde = lineas.find('\n', desde) + 1)
        menor = std::min(menor, lineas.find_first_not_of(' ', desde) - desde);
    if (menor == std::string::npos || menor <= 2)
        return lineas;
    std::string s;
    // Drops menor - 2 characters from the front of each line and keeps its newline. With menor 5,
    // "     x = 1\n" is cut from position 3 for 8 characters, which gives "  x = 1\n".
    for (std::size_t desde = 0; desde < lineas.size(); desde = lineas.find('\n', desde) + 1)
        s += lineas.substr(desde + menor - 2, lineas.find('\n', desde) + 1 - (desde + menor - 2));
    return s;
}

// x₁, x₂, ...: subscript digits, U+2080 onwards.
std::string incognita(int j)
{
    std::string s = "x";
    // j counts from 0 and the written index from 1. Each decimal digit becomes three bytes, the
    // last one 0x80 plus the digit: j = 11 gives the digits 1 and 2, so x₁₂.
    for (const char d : std::to_string(j + 1))
        s += std::string("\xe2\x82") + static_cast<char>(0x80 + (d - '0'));
    return s;
}

// c·x as a term without its sign: x, 2x, (1/2)x.
std::string termino(Fraccion c, const std::string& x)
{
    // The sign is dropped because ecuacionesDe writes it apart, in its own column. A zero
    // coefficient is not treated here; the callers leave those terms out before asking.
    const Fraccion a{c.num < 0 ? -c.num : c.num, c.den};
    if (a == entera(1))
        return x;
    return (a.den == 1 ? texto(a) : "(" + texto(a) + ")") + x;
}

std::string objetivoEnPalabras(Meta o)
{
    // Each phrase starts with "a" because enunciadoDe puts it right after "Llévala" or "Lleva esta
    // matriz". A new goal needs its phrase here, or the sentence would lose its object through the
    // empty return below.
    switch (o) {
    case Meta::reducida:
        return "a su forma escalonada reducida";
    case Meta::escalonada:
        return "a una forma escalonada (debajo de cada pivote, ceros; cada pivote a la derecha del de la fila de "
               "arriba)";
    case Meta::triangular:
        return "a una forma triangular superior (debajo de la diagonal, ceros)";
    case Meta::identidad:
        return "a la matriz identidad";
    }
    return "";
}

Tabla izquierda(const Tabla& t, int columnas)
{
    Tabla a;
    // columnas must lie between 0 and the length of each row, since the iterator is moved without
    // a check; the same holds for derecha.
    for (const auto& fila : t)
        a.emplace_back(fila.begin(), fila.begin() + columnas);
    return a;
}

Tabla derecha(const Tabla& t, int columnas)
{
    Tabla a;
    // Counts from the end of the row, so in a reduced [I | inverse] of 3 + 3 columns it takes
    // columns 4 to 6, the inverse.
    for (const auto& fila : t)
        a.emplace_back(fila.end() - columnas, fila.end());
    return a;
}

// The paragraph's words in lines of at most 76 characters, the first line
// after primera and the others after the blanks of the same width.
std::string parrafo(const std::string& texto, const std::string& primera = "")
{
    const std::string sangria(puntosDeCodigo(primera), ' ');
    std::string s, linea = primera;
    bool vacia = true;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        // The last word has no blank after it: find gives npos, and the minimum turns that into
        // the end of the text. hasta + 1 then goes past the size and ends the loop.
        const std::size_t hasta = std::min(texto.find(' ', desde), texto.size());
        const std::string palabra = texto.substr(desde, hasta - desde);
        desde = hasta + 1;
        // The blank before the word counts too: a line of 70 characters still takes a word of 5
        // (70 + 1 + 5 = 76), but one of 6 opens a new line. A word too long for any line is put
        // whole on its own, because vacia is true there; without that test an empty line would be
        // written before it.
        if (!vacia && puntosDeCodigo(linea) + 1 + puntosDeCodigo(palabra) > 76) {
            s += linea + "\n";
            linea = sangria;
            vacia = true;
        }
        // No blank goes before the first word of a line: primera brings its own, as in "- ", and
        // sangria already reaches the same column.
        linea += (vacia ? "" : " ") + palabra;
        vacia = false;
    }
    return s + linea + "\n";
}

std::string punto(const std::string& texto) { return parrafo(texto, "- "); }

// An equation of the worked solution's sentence stays on one line: its
// blanks are marked until the paragraph is made.
constexpr char BLANCO_DE_FORMULA = '\x01';

std::string sinPartir(const std::string& formula)
{
    std::string s = formula;
    // parrafo splits at ' ' alone, so a marked formula travels as one word. The mark is one
    // character like the blank it replaces, so the measured width stays right; solucionDelSistema
    // turns the marks back.
    std::replace(s.begin(), s.end(), ' ', BLANCO_DE_FORMULA);
    return s;
}

// Opened inside the zip, a program runs from a temporary folder that holds
// none of the files beside it.
const char DESCOMPRIMIDO[] = "con el zip de opfilas descomprimido antes (clic derecho, «Extraer todo»)";

// The page opens the exercise from its address only once the data file is
// in its working folder, which it keeps from one visit to the next.
std::string enLaPagina(const Pedido& p, const std::string& archivo)
{
    // The address is added between two paragraphs rather than inside one, since parrafo could
    // break a line at any blank and the student has to copy it in one piece. The second paragraph
    // is indented by two blanks to stay under the same bullet.
    return punto("En la página de opfilas (su index.html, o la dirección donde la publicó tu docente): con «Cargar "
                 "archivos de datos» elige " + archivo + ". Después, en la barra de direcciones, añade a la "
                 "dirección de la página, justo tras index.html, lo que va desde # en esta línea; pulsa Intro y "
                 "vuelve a cargar la página:") +
           "\n      " + direccionDeLaPagina(p.objetivo, archivo, esSistema(p.tipo)) + "\n\n" +
           parrafo("La página empieza entonces la sesión con " + archivo + " y, tras cada paso, dice cuánto falta para "
                   "la meta del ejercicio y cuándo la alcanzas" +
                   (esSistema(p.tipo) ? "; al alcanzarla, dice también lo que la matriz dice del sistema. " : ". ") +
                   "Sin esa dirección, responde 0 a la primera pregunta (lectura de datos en un archivo) y escribe " +
                   archivo + " cuando pida el nombre del archivo de datos.",
               "  ");
}

std::string comoTrabajar(const Pedido& p, const std::string& archivo)
{
    // The data file's name is repeated in every way of working because the answers begin with it:
    // 0 chooses reading from a file, and the next answer names that file. The sample commands stay
    // outside punto to keep their line breaks and indentation.
    return "Cómo cargar la matriz\n\n" + enLaPagina(p, archivo) +
           punto("En la terminal: en la carpeta de " + archivo + ", ejecuta opfilas, responde 0 y escribe " + archivo +
                 " cuando pida el nombre del archivo de datos.") +
           punto(std::string("En Windows, ") + DESCOMPRIMIDO + ", copia opfilas.exe en la carpeta de " + archivo +
                 " y ábrelo con doble clic; responde 0 y escribe " + archivo +
                 " cuando pida el nombre del archivo de datos.") +
           "\nCómo entregar\n\n" +
           punto("En la página: al terminar, «Descargar respuestas» guarda tus respuestas en un archivo. Entrégalo.") +
           punto("En la terminal: ejecuta opfilas --graba respuestas.txt en vez de opfilas; la sesión es la misma, y "
                 "respuestas.txt guarda cada respuesta tal como la tecleaste. Entrégalo.") +
           punto("O escribe tus respuestas, una por línea, en un archivo respuestas.txt: la primera es "
                 "0, la segunda " + archivo + ", y luego cada código con sus datos, hasta el 0 del final. "
                 "Compruébalas con") +
           "\n      opfilas < respuestas.txt > salida.txt\n"
           "\n"
           "  o en Windows, en cmd o en PowerShell, con opfilas.exe en la carpeta,\n"
           "\n"
           "      cmd /c \"opfilas.exe < respuestas.txt > salida.txt\"\n"
           "\n"
           "  Luego mira salida.txt y entrega respuestas.txt.\n";
}

// A name from a platform's sheet, on one line whatever it holds.
std::string enUnRenglon(const std::string& nombre)
{
    std::string s;
    for (const char c : nombre)
        s += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    return s;
}

const Participante* participanteDe(const Pedido& p, const Ejercicio& e)
{
    // variante counts from 1 and the participants from 0. Without a sheet the list is empty and
    // the result is null, which callers must test. The pointer looks into p, so it lasts only
    // while p's list is left unchanged.
    const auto k = static_cast<std::size_t>(e.variante - 1);
    return k < p.participantes.size() ? &p.participantes[k] : nullptr;
}

// "Ejercicio 7", and whose it is when the class came from a sheet.
std::string tituloDe(const Pedido& p, const Ejercicio& e)
{
    // A cantidad of 0 means one exercise on its own, with no number to show. The same test chooses
    // the wording in fichaDe and corrigeDe.
    if (p.cantidad == 0)
        return "Ejercicio";
    std::string s = "Ejercicio " + std::to_string(e.variante);
    if (const Participante* x = participanteDe(p, e))
        s += ", para " + (x->nombre.empty() ? "el participante " + x->numero
                                            : enUnRenglon(x->nombre) + " (participante " + x->numero + ")");
    return s;
}

// The grades back to the platform, in the sheet the class came from.
std::string conLaHoja(const Pedido& p, const std::string& meta, const std::string& carpeta)
{
    // Gives an empty text when there is no sheet, so corrigeDe can append the result without
    // asking.
    if (p.participantes.empty())
        return "";
    // The sheet's name appears plain in the prose but through enLaOrden in the command, where a
    // shell will read it. meta and carpeta go in as received: corrigeDe has already prepared the
    // folder that way.
    return "\n" +
           parrafo("Para devolver las notas: exportar de nuevo la hoja de calificaciones de la plataforma, guardarla "
                   "como " + p.hoja + " (en lugar de la que dio los ejercicios) y darla a la orden de la clase con "
                   "--hoja. Escribe la hoja rellena, lista para subirla; la entrega de quien resolvió el ejercicio "
                   "de otro participante sale incorrecta:") +
           "\n  opfilas-corrige " + meta + " " + carpeta + " entregas/ --hoja " + enLaOrden(p.hoja) +
           " > hoja-rellena.csv\n";
}

const char CODIGOS[] = "usando solo operaciones elementales de fila (los códigos 1, 2 y 3 de opfilas) y sal con el "
                       "código 0";

// What corrige.txt gives opfilas-corrige: the goal, the data file and the
// folder where the students' answers are put.
std::string paraCorregir(const Pedido& p, const Ejercicio& e)
{
    return std::string(nombreDeMeta(p.objetivo)) + " " + e.archivo + " respuestas/";
}

// The teacher's commands, in a terminal and then in Windows's two shells.
// PowerShell has no <, and its > would write UTF-16: cmd /c does both; its
// fc is another command, and it runs no program of the current folder
// without .\ before it.
std::string ordenesDe(const Pedido& p, const Ejercicio& e)
{
    // A system read as one, its bar before the last column and its solution
    // at the end; an inverse with its bar before I.
    const bool conBarra = esSistema(p.tipo) || p.tipo == Tipo::inversa;
    // Worked out for every type but used only when conBarra holds. An inverse of 3 columns gets "
    // --barra 3"; the leading blank lets the same text follow both opfilas-solucion and its .exe.
    const std::string opciones = esSistema(p.tipo) ? " --sistema" : " --barra " + std::to_string(p.columnas);
    const std::string solucion =
        opciones + " --meta " + nombreDeMeta(p.objetivo) + " respuestas.txt > solucion.tex";
    std::string s = "Para comprobar la solución de referencia, en esta carpeta:\n"
                    "\n"
                    "  opfilas < respuestas.txt > salida.txt\n"
                    "  cmp salida.txt esperado.txt\n"
                    "\n" +
                    parrafo("Para corregir las respuestas de los estudiantes, puestas en la carpeta respuestas/ de "
                            "esta, la orden de corrige.txt:") +
                    "\n  opfilas-corrige " + paraCorregir(p, e) + "\n";
    if (conBarra)
        s += "\n" +
             parrafo(esSistema(p.tipo) ? "La solución desarrollada en LaTeX, como sistema: con la barra antes de la "
                                         "última columna y, al final, lo que la forma reducida dice de sus soluciones; "
                                         "y si alcanzó la meta:"
                                       : "La solución desarrollada en LaTeX, con la barra antes de las " +
                                             std::to_string(p.columnas) + " últimas columnas; y si alcanzó la meta:") +
             "\n  opfilas-solucion" + solucion + "\n";
    s += "\n" +
         parrafo(std::string("En Windows, las mismas órdenes, en cmd o en PowerShell, ") + DESCOMPRIMIDO +
                 " y sus programas copiados en esta carpeta:") +
         "\n"
         "  cmd /c \"opfilas.exe < respuestas.txt > salida.txt\"\n"
         "  fc.exe /b salida.txt esperado.txt\n"
         "  .\\opfilas-corrige.exe " + paraCorregir(p, e) + "\n";
    // The whole command sits inside the quotes of cmd /c, redirection included, so that cmd and
    // not the calling shell handles the >.
    if (conBarra)
        s += "  cmd /c \"opfilas-solucion.exe" + solucion + "\"\n";
    return s;
}

} // namespace

std::string enUnaLinea(const Tabla& t)
{
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        s += i == 0 ? "" : "; ";
        // A row takes no blank after its last entry: the rows (1, 2) and (3, 1/2) give "1 2; 3
        // 1/2". claveDe stores this form in the key.
        for (std::size_t j = 0; j < t[i].size(); ++j)
            s += (j == 0 ? "" : " ") + texto(t[i][j]);
    }
    return s;
}

std::string ecuacionesDe(const Tabla& ampliada)
{
    // The signs as the worked solution writes them (−, not a hyphen).
    const std::string menos = solucion::SISTEMA_EN_TEXTO.negativo;
    // The negative number is turned positive before texto writes it, so that the only sign is the
    // one in menos.
    const auto conSigno = [&](Fraccion c) { return c.num < 0 ? menos + texto(opuesta(c)) : texto(c); };
    // The last column holds the right-hand sides, and the n before it the unknowns. The table
    // needs at least one column, or the subtraction would wrap.
    const std::size_t n = static_cast<std::size_t>(columnasDe(ampliada)) - 1;
    std::vector<std::size_t> anchos(n + 1, 0);
    // A first pass finds the widest term of each column, since no row can be aligned before all
    // are measured. Zero terms are not counted; a column of zeros keeps width 0.
    for (const auto& fila : ampliada) {
        for (std::size_t j = 0; j < n; ++j)
            if (fila[j].num != 0)
                anchos[j] = std::max(anchos[j], puntosDeCodigo(termino(fila[j], incognita(static_cast<int>(j)))));
        anchos[n] = std::max(anchos[n], puntosDeCodigo(conSigno(fila[n])));
    }
    // Each column: a sign, a blank and the term, right-aligned; the first
    // term of an equation with its minus sign on it; a zero term blank.
    std::string s;
    // Every column takes anchos[j] + 2 places whatever its case, which keeps the equations
    // aligned. For the rows (1, -2, 3) and (0, 1, 4) the widths are 2, 3 and 1: the first gives "
    // x₁ − 2x₂ = 3" and the second puts x₂ after ten blanks, under the other x₂. sinSangriaDeMas
    // then moves both two places left.
    for (const auto& fila : ampliada) {
        s += "  ";
        bool primero = true;
        for (std::size_t j = 0; j < n; ++j) {
            const Fraccion c = fila[j];
            const std::string t = c.num == 0 ? "" : termino(c, incognita(static_cast<int>(j)));
            if (j > 0)
                s += " ";
            if (c.num == 0)
                s += std::string(anchos[j] + 2, ' ');
            else if (primero)
                s += aLaDerecha((c.num < 0 ? menos : "") + t, anchos[j] + 2);
            else
                s += (c.num < 0 ? menos + " " : "+ ") + aLaDerecha(t, anchos[j]);
            // Stays true through the leading zeros, so the first term that is written gets no "+"
            // even when it is not in the first column.
            primero = primero && c.num == 0;
        }
        s += " = " + aLaDerecha(conSigno(fila[n]), anchos[n]) + "\n";
    }
    return sinSangriaDeMas(s);
}

std::string solucionDelSistema(const Tabla& reducida)
{
    solucion::EstiloDeSistema estilo = solucion::SISTEMA_EN_TEXTO;
    estilo.formula = sinPartir;
    // The order matters: the formulas are marked while the sentence is built, parrafo breaks the
    // lines, and only then do the marks become blanks again. Turned back earlier, an equation
    // could be split between two lines.
    std::string frase = parrafo(solucion::fraseDelSistema(solucion::sistemaDe(matrizDeTabla(reducida)), estilo));
    std::replace(frase.begin(), frase.end(), BLANCO_DE_FORMULA, ' ');
    return frase;
}

std::string enunciadoDe(const Pedido& p, const Ejercicio& e, const Programa& programa)
{
    std::string s = tituloDe(p, e) + "\n\n";
    const std::string codigos = CODIGOS;
    if (esSistema(p.tipo)) {
        // A system is shown twice, as equations and as the matrix the program prints. This
        // function reads e.matriz but neither e.reducida nor e.solucion, which would give the
        // answer away to the student.
        s += "Resuelve este sistema de ecuaciones lineales:\n\n" + ecuacionesDe(e.matriz) + "\n" +
             parrafo("El archivo de datos " + e.archivo + " tiene su matriz ampliada (los coeficientes y, en la "
                     "última columna, los términos independientes):") +
             "\n" + programa.matrizImpresa(e.matriz) + "\n" +
             parrafo("Llévala " + objetivoEnPalabras(p.objetivo) + " " + codigos +
                     ". Después escribe la solución del sistema: si tiene una sola, cuál es; si tiene infinitas, "
                     "cuáles son, en función de las incógnitas libres; si no tiene ninguna, por qué.");
    } else if (p.tipo == Tipo::inversa) {
        // e.matriz is already [A | I], so only its first p.columnas columns are shown as A; the
        // data file has the full matrix.
        s += "Calcula la inversa de esta matriz A:\n\n" + programa.matrizImpresa(izquierda(e.matriz, p.columnas)) +
             "\n" +
             parrafo("El archivo de datos " + e.archivo + " tiene la matriz [A | I]: A con la identidad a su "
                     "derecha. Llévala a su forma escalonada reducida, [I | inversa de A], " + codigos +
                     ". La inversa de A queda a la derecha.");
    } else {
        s += parrafo("Lleva esta matriz " + objetivoEnPalabras(p.objetivo) + " " + codigos + ":") + "\n" +
             programa.matrizImpresa(e.matriz) + "\n" + parrafo("Está en el archivo de datos " + e.archivo + ".");
    }
    return s + "\n" + comoTrabajar(p, e.archivo);
}

std::string fichaDe(const Pedido& p, const Ejercicio& e, const Programa& programa)
{
    const SolucionDeReferencia& r = e.solucion;
    // The version on a line of its own: a participant's title ends in
    // parentheses already.
    std::string s = tituloDe(p, e) + "\n" + versionEscrita() + "\n\n";
    // The command is written on its own line outside parrafo, so that it can be copied whole
    // however long it is.
    s += std::string(p.cantidad > 0 ? "La orden que lo vuelve a dar, igual, con el resto de su clase:"
                                    : "La orden que lo vuelve a dar, igual:") +
         "\n\n  " + ordenDe(p) + "\n\n";
    s += parrafo(std::string("Tipo ") + nombreDe(p.tipo) + ", objetivo " + nombreDeMeta(p.objetivo) + ", rango " +
                 std::to_string(p.rango) + (esSistema(p.tipo) ? " (de los coeficientes)" : "") +
                 "; archivo de datos " + e.archivo + ".") +
         "\nLa matriz:\n\n" + programa.matrizImpresa(e.matriz) + "\n" +
         parrafo("Al final de la solución de referencia (" + std::to_string(r.pasos.size()) +
                 " pasos, en respuestas.txt; su transcripción, en esperado.txt):") +
         "\n" + programa.matrizImpresa(r.final);
    // Read from e.reducida and not from r.final: the goal may be just an echelon or triangular
    // form, from which the solutions could not be read off directly.
    if (esSistema(p.tipo))
        s += "\n" + solucionDelSistema(e.reducida);
    if (p.tipo == Tipo::inversa)
        s += "\nLa inversa de A:\n\n" + programa.matrizImpresa(derecha(e.reducida, p.columnas));
    s += "\n" +
         parrafo("A lo largo de la solución, entre las entradas y las constantes, el mayor numerador es " + std::to_string(r.mayorNumerador) +
                 " y el mayor denominador " + std::to_string(r.mayorDenominador) + " (cotas: " +
                 std::to_string(p.cotas.numerador) + " y " + std::to_string(p.cotas.denominador) + ").") +
         "\n" + ordenesDe(p, e);
    return s;
}

std::string claveDe(const Pedido& p, const std::vector<Ejercicio>& ejercicios)
{
    std::vector<EjercicioDeClave> clave;
    for (const Ejercicio& e : ejercicios)
    {
        const Participante* x = participanteDe(p, e);
        // The seed and the generator's version are the same in every record, so that each row
        // identifies its exercise by itself. An exercise without a participant gets an empty
        // number and name; a name goes in as the sheet has it, without the cleaning of
        // enUnRenglon.
        clave.push_back({e.variante, e.archivo, p.semilla, VERSION_GENERADOR, p.objetivo, enUnaLinea(e.matriz),
                         x ? x->numero : "", x ? x->nombre : ""});
    }
    return claveEnCsv(clave);
}

std::string corrigeDe(const Pedido& p, const Ejercicio& e)
{
    const bool clase = p.cantidad > 0;
    const std::string meta = nombreDeMeta(p.objetivo);
    // The slash is added before enLaOrden so that it falls inside whatever quoting the shell
    // needs. A folder already written with its slash is not given a second one.
    const std::string carpeta = enLaOrden(p.carpeta.ends_with('/') ? p.carpeta : p.carpeta + "/");
    std::string s = clase ? "Corregir la clase entera\n\n" : "Corregir las respuestas\n\n";
    const bool deHoja = !p.participantes.empty();
    // The sheet is asked about first because front() needs at least one participant; the
    // conditional evaluates it only when deHoja holds.
    const std::string reparto =
        deHoja ? "Dar a cada participante de la hoja la carpeta alumno/ de su ejercicio, la de su número de "
                 "participante (ejercicio-" + p.participantes.front().numero + "/alumno/, ...): su enunciado y su "
                 "archivo de datos. clave.csv dice de quién es cada uno."
        : clase ? "Dar a cada estudiante la carpeta alumno/ de un ejercicio (ejercicio-01/alumno/, "
                  "ejercicio-02/alumno/, ...): su enunciado y su archivo de datos."
                : "Dar a los estudiantes la carpeta alumno/: el enunciado y el archivo de datos.";
    s += parrafo(reparto, "1. ") +
         parrafo("Recoger sus archivos de respuestas en una carpeta, entregas/, cada estudiante en la suya (como los "
                 "deja la descarga masiva de una plataforma de aprendizaje).",
                 "2. ") +
         parrafo("Corregirlos todos en una sola orden, desde la carpeta en la que se ejecutó opfilas-ejercicio:",
                 "3. ") +
         "\n  opfilas-corrige " + meta + " " + carpeta + " entregas/\n\n";
    s += parrafo(std::string(clase ? "Cada archivo se corrige con el ejercicio cuyo archivo de datos teclea su sesión "
                                     "(o cuya matriz teclea), y la columna ejercicio de la tabla dice cuál; uno que no "
                                     "es de esta clase sale incorrecto, como ejercicio ajeno. "
                                   : "") +
                 "Con --csv, la tabla para una hoja de cálculo.") +
         "\n";
    // This command names e.archivo, so it grades one exercise, while the one above names the whole
    // folder and lets each session tell which exercise it solves.
    return s + parrafo(clase ? "Para corregir solo las de este ejercicio: recogerlas en respuestas/, dentro de esta "
                               "carpeta, y desde ella:"
                             : "O bien recogerlas en respuestas/, dentro de esta carpeta, y desde ella:") +
           "\n  opfilas-corrige " + meta + " " + e.archivo + " respuestas/\n" + conLaHoja(p, meta, carpeta);
}

std::vector<Archivo> archivosDe(const Pedido& p, const std::vector<Ejercicio>& ejercicios, const Programa& programa)
{
    std::vector<Archivo> archivos;
    for (const Ejercicio& e : ejercicios) {
        // Joined directly to "alumno/" and "docente/", so it must be empty or end in a slash.
        const std::string raiz = carpetaDelEjercicio(p, e.variante);
        archivos.push_back({raiz + "alumno/enunciado.txt", enunciadoDe(p, e, programa)});
        // The data file goes to both folders: the student loads it from alumno/, and the commands
        // of the teacher's record run inside docente/, where the reference answers need it too.
        archivos.push_back({raiz + "alumno/" + e.archivo, e.datos});
        archivos.push_back({raiz + "docente/" + e.archivo, e.datos});
        archivos.push_back({raiz + "docente/respuestas.txt", e.respuestas});
        archivos.push_back({raiz + "docente/esperado.txt", e.esperado});
        archivos.push_back({raiz + "docente/corrige.txt", corrigeDe(p, e)});
        archivos.push_back({raiz + "docente/ficha.txt", fichaDe(p, e, programa)});
    }
    // The key covers the class, so it goes once at the top and not under any exercise's folder.
    if (p.cantidad > 0)
        archivos.push_back({"clave.csv", claveDe(p, ejercicios)});
    return archivos;
}

} // namespace generador
