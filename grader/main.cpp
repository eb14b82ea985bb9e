// opfilas-corrige: grades answers files of opfilas against an exercise, or a
// class of them.
#include "campus/html.h"
#include "grader/archivos.h"
#include "grader/clase.h"
#include "grader/duenos.h"
#include "grader/csv.h"
#include "grader/hoja.h"
#include "grader/linea.h"
#include "grader/procedencia.h"
#include "grader/repeticion.h"
#include "grader/retroalimentacion.h"
#include "runner/respuestas.h"
#include "grader/tabla.h"
#include "services/escritura.h"
#include "services/plataforma.h"
#include "services/rutas.h"
#include "services/salida.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

using namespace corrector;

namespace fs = std::filesystem;

namespace {

// A data file this large is far beyond any exercise (a 2000 x 2000 matrix
// takes some 20 MB); reading it whole could take the memory of the machine.
const std::size_t TAMANO_MAXIMO_EJERCICIO = std::size_t{256} * 1024 * 1024;

// Hands back the exit status, so a caller can report the problem and leave in a single return
// statement.
int usoErroneo(const std::string& mensaje) { return comandos::falla(comando(), mensaje, comandos::USO_ERRONEO); }

// The exercises to grade on, read and reduced, and the goal; or the usage
// error that stops the command.
struct Preparado {
    // One exercise for a data file, or those of the class in the order leeClase gave them. Grading
    // returns pointers into this vector, so it must not change once sessions are being graded;
    // corrigeTodo holds it const.
    std::vector<Ejercicio> ejercicios;
    // Starts as a copy of the command's options; for a class, the goal may then be replaced by the
    // key's.
    Opciones opciones;
    bool clase = false;
    std::string error;
    Duenos duenos = {}; // a class's exercises that its key gives to a participant
};

Preparado deUnArchivo(const Orden& orden)
{
    Preparado p{{}, orden.opciones, false, ""};
    // Only a typed "-" gets this far: the goal can be left out only when esClase accepted the
    // argument, and corrigeTodo sends such an argument to deUnaClase.
    if (orden.metaDeLaClave) {
        p.error = "la meta «-» es la de la clave de una clase; con un archivo de datos, dé la meta: " + listaDeMetas();
        return p;
    }
    const fs::path ruta = rutaDeUtf8(orden.ejercicio);
    const ArchivoLeido datos = leeArchivo(ruta, TAMANO_MAXIMO_EJERCICIO);
    if (!datos.error.empty()) {
        p.error = "no se puede leer el archivo del ejercicio " + entreComillas(orden.ejercicio) + ": " + datos.error;
        return p;
    }
    // A file over the limit is recognized by its length, apart from reading errors; one of exactly
    // 256 MiB still passes.
    if (datos.bytes.size() > TAMANO_MAXIMO_EJERCICIO) {
        p.error = "el archivo del ejercicio " + entreComillas(orden.ejercicio) + " pasa de 256 MiB";
        return p;
    }
    // The exercise is named by the last part of its path, because notaDelNombre compares it with
    // the last part of what the session typed.
    std::optional<Ejercicio> ejercicio = ejercicioDe(textoDeRuta(ruta.filename()), datos.bytes);
    if (!ejercicio) {
        p.error = noEsEjercicio(orden.ejercicio, datos.bytes);
        return p;
    }
    p.ejercicios.push_back(std::move(*ejercicio));
    return p;
}

// The goal of a class: the command's, or else its key's.
std::string metaDeLaClase(const Orden& orden, const Clase& clase, Opciones& opciones)
{
    // A goal typed in the command wins, and the key is not even consulted. An empty return means
    // the goal is settled; opciones is written only on the last path, once the key is known to
    // have one.
    if (!orden.metaDeLaClave)
        return "";
    if (!clase.conClave)
        return entreComillas(orden.ejercicio) + " no tiene clave.csv que diga la meta: dé la meta en la orden (" + listaDeMetas() + ")";
    if (!clase.meta)
        return "la clave de " + entreComillas(orden.ejercicio) +
               " no dice el objetivo (la escribió una versión anterior de opfilas-ejercicio): dé la meta en la orden (" +
               listaDeMetas() + ")";
    opciones.meta = *clase.meta;
    return "";
}

Preparado deUnaClase(const Orden& orden)
{
    Preparado p{{}, orden.opciones, true, ""};
    Clase clase = leeClase(rutaDeUtf8(orden.ejercicio), TAMANO_MAXIMO_EJERCICIO);
    // The assignment inside the condition leaves the message in p.error, so returning p is enough
    // to report it. The same form serves for the goal below.
    if (p.error = clase.error; !p.error.empty())
        return p;
    if (p.error = metaDeLaClase(orden, clase, p.opciones); !p.error.empty())
        return p;
    for (DatosDeEjercicio& datos : clase.ejercicios) {
        // The bytes are moved, since a class may hold many large files, but the name is copied
        // because the error message below still needs it.
        std::optional<Ejercicio> ejercicio = ejercicioDe(datos.nombre, std::move(datos.bytes));
        if (!ejercicio) {
            p.error = noEsDatosDeClase(datos.rotulo, datos.nombre);
            return p;
        }
        // The owner is entered under the rótulo before the next statement moves that string away;
        // in the other order the key could be empty. An exercise without a participant gets no
        // entry, so nobody owns it.
        if (!datos.participante.empty())
            p.duenos[datos.rotulo] = {datos.participante, datos.nombreDelParticipante};
        ejercicio->rotulo = std::move(datos.rotulo);
        p.ejercicios.push_back(std::move(*ejercicio));
    }
    return p;
}

// Holds either a sheet or an error; with an error, hoja is just a default one and must not be
// used.
struct HojaLeida {
    campus::Hoja hoja;
    std::string error;
};

HojaLeida leeLaHoja(const Orden& orden)
{
    const ArchivoLeido leida = leeArchivo(rutaDeUtf8(orden.hoja), campus::TAMANO_MAXIMO_HOJA);
    const std::string nombre = "la hoja " + entreComillas(orden.hoja);
    if (!leida.error.empty())
        return {{}, "no se puede leer " + nombre + ": " + leida.error};
    if (leida.bytes.size() > campus::TAMANO_MAXIMO_HOJA)
        return {{}, nombre + " pasa de " + campus::tamanoMaximoDeHoja()};
    campus::LecturaDeHoja l = campus::leeHoja(leida.bytes, orden.columna);
    // The reader of sheets does not name the command's option, so it is added here when its
    // message ends by asking which column. This depends on that exact ending: reword the message
    // there and the hint disappears.
    if (!l.error.empty())
        return {{}, nombre + ": " + l.error + (l.error.ends_with("hay que decir cuál") ? " con --columna" : "")};
    if (std::string sobra = columnaSobrante(l.hoja, orden.columna, "--columna", nombre); !sobra.empty())
        return {{}, std::move(sobra)};
    return {std::move(l.hoja), ""};
}

// The answers as read go to respuestas, for telling copies apart; nothing
// for a file not read.
void gradua(const Entrega& entrega, const Preparado& p, bool textoEnLinea, Corregido& c, std::string& respuestas,
            Oyente* tambien)
{
    // A submission that already carries an error is not opened; its error takes the same path as a
    // failed read.
    ArchivoLeido leida = entrega.error.empty() ? leeArchivo(entrega.ruta, TAMANO_MAXIMO_RESPUESTAS) : ArchivoLeido{"", entrega.error};
    // A platform's text box comes as a page: its lines are the answers.
    const bool entera = leida.error.empty() && leida.bytes.size() <= TAMANO_MAXIMO_RESPUESTAS;
    if (entera && textoEnLinea)
        leida.bytes = campus::lineasDeHtml(leida.bytes);
    // Taken after the page has been turned into lines, so an answer pasted in a text box and the
    // same one sent as a file are compared alike. A file over the limit leaves respuestas empty,
    // though it still goes on to be graded below.
    if (entera)
        respuestas = textoDeRespuestas(leida.bytes).texto;
    if (!leida.error.empty()) {
        c.veredicto = sinCalificar(leida.error);
    } else if (!p.clase) {
        // Outside a class there is exactly one exercise: deUnArchivo either adds it or sets the
        // error that stops the command.
        c.veredicto = corrige(leida.bytes, p.ejercicios.front(), p.opciones, tambien);
    } else {
        EnClase hecho = corrigeEnClase(leida.bytes, p.ejercicios, p.opciones, tambien);
        c.veredicto = std::move(hecho.veredicto);
        // A session that matched no exercise keeps c.ejercicio as it was, with only its verdict to
        // say why.
        if (hecho.ejercicio != nullptr)
            c.ejercicio = hecho.ejercicio->rotulo;
    }
}

// With cadenas, the session's chain is kept there too, for its feedback.
Corregido corregido(const Entrega& entrega, const Preparado& p, std::string& respuestas, Cadenas* cadenas)
{
    Procedencia de = procedenciaDe(entrega.archivo, entrega.alumno);
    // Only the corregido member is moved out, so de.textoEnLinea can still be read below.
    Corregido c = std::move(de.corregido);
    solucion::Encadenado encadenado(solucion::PASOS_MAXIMOS, solucion::ENTRADAS_MAXIMAS);
    // One file that cannot be held is its own error, not the class's.
    try {
        // The chain listens to the replay only when feedback was asked for; otherwise a null
        // listener spares that work.
        gradua(entrega, p, de.textoEnLinea, c, respuestas, cadenas != nullptr ? &encadenado : nullptr);
        // A chain beyond the limits, or one whose session never started, is not stored, so the
        // feedback has to manage without an entry for that file.
        if (cadenas != nullptr && !encadenado.demasiadoLarga())
            if (solucion::Cadena cadena = std::move(encadenado).cadena(); cadena.empezada)
                cadenas->emplace(c.archivo, std::move(cadena));
    } catch (const std::bad_alloc&) {
        // Memory can run out after gradua has already set a verdict or an exercise, for instance
        // while the chain is being stored, so both are replaced and the result does not mix two
        // outcomes.
        c.veredicto = sinCalificar(SIN_MEMORIA_PARA_LA_SESION);
        c.ejercicio.clear();
    }
    return c;
}

// The sheet filled on standard output; who has no submission, and which
// files have no participant, on standard error.
int escribeHoja(const campus::Hoja& hoja, const std::vector<Corregido>& resultados, bool parcial, int estado)
{
    const HojaRellena r = rellenaHoja(hoja, resultados, parcial);
    escribeBytes(r.bytes.data(), r.bytes.size());
    for (const std::string& aviso : avisosDe(r))
        comandos::avisa(comando(), aviso);
    // The status comes from the grading alone: participants without a submission and files without
    // a row are announced but do not change it.
    return estado;
}

int corrigeTodo(const Orden& orden)
{
    // esClase decides here just as it did in ordenDe, so an argument accepted as a class without a
    // goal is also read as one.
    const Preparado p = esClase(orden.ejercicio) ? deUnaClase(orden) : deUnArchivo(orden);
    if (!p.error.empty())
        return usoErroneo(p.error);
    // All exercises are checked before any session is replayed, so a single one that cannot reach
    // the goal stops the whole class.
    for (const Ejercicio& e : p.ejercicios)
        if (const std::string inalcanzable = metaInalcanzableDicha(e, p.opciones.meta, p.clase); !inalcanzable.empty())
            return usoErroneo(inalcanzable);

    // The sheet and the feedback folder are also examined before the grading, so a wrong name is
    // reported at once and not after a long run.
    const HojaLeida hoja = orden.hoja.empty() ? HojaLeida{} : leeLaHoja(orden);
    if (!hoja.error.empty())
        return usoErroneo(hoja.error);
    // Nothing of an earlier run is written over.
    if (!orden.retroalimentacion.empty())
        if (const std::string no = carpetaRechazada(orden.retroalimentacion); !no.empty())
            return usoErroneo(no);

    const std::vector<Entrega> entregas = buscaEntregas(orden.respuestas, rutaDeUtf8(orden.ejercicio));
    if (entregas.empty())
        return usoErroneo("ningún archivo de respuestas en lo dado");
    std::vector<Corregido> resultados;
    // Sized in advance so that respuestas[k] belongs to entregas[k]; a file that could not be read
    // leaves an empty string and the positions still agree.
    std::vector<std::string> respuestas(entregas.size());
    Cadenas cadenas;
    const bool conRetroalimentacion = !orden.retroalimentacion.empty();
    resultados.reserve(entregas.size());
    for (std::size_t k = 0; k < entregas.size(); ++k)
        resultados.push_back(corregido(entregas[k], p, respuestas[k], conRetroalimentacion ? &cadenas : nullptr));
    // This must come before the count, because it can turn a correct file into an incorrect one
    // and so change the exit status. It also sorts the results, so from here on resultados[k] need
    // not correspond to entregas[k].
    juzgaJuntos(resultados, respuestas, p.duenos, !orden.hoja.empty(), p.clase);

    const Recuento recuento = recuentoDe(resultados);
    // Errors weigh as much as incorrect files: 30 correct ones and a single unreadable one still
    // give 1.
    const int estado = recuento.incorrectos == 0 && recuento.errores == 0 ? 0 : 1;
    // The feedback is written before anything goes to standard output, so if the folder cannot be
    // written the command ends with an error and no table or sheet.
    if (conRetroalimentacion) {
        solucion::Opciones opciones;
        opciones.meta = p.opciones.meta;
        if (const std::string no = escribeArchivos(orden.retroalimentacion,
                                                   retroalimentacion(resultados, orden.parcial, cadenas, opciones));
            !no.empty())
            return usoErroneo(no);
    }
    if (!orden.hoja.empty())
        return escribeHoja(hoja.hoja, resultados, orden.parcial, estado);
    // The detail and class arguments reach both writers alike; the format only chooses between
    // plain text and one of the two CSV dialects.
    const std::string texto = orden.formato == Formato::tabla
                                  ? tablaEnTexto(resultados, orden.detalle, p.clase)
                                  : tablaEnCsv(resultados, orden.formato == Formato::excel ? Dialecto::excel : Dialecto::rfc4180,
                                               orden.detalle, p.clase);
    // Everything goes out at once, through the program's one writer.
    escribeBytes(texto.data(), texto.size());
    return estado;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before any output: tables and sheets are written as finished bytes, and text mode on
    // Windows would turn each \n into \r\n.
    entradaYSalidaBinarias();
    consolaEnUtf8();
    // The lambda receives arguments already parsed against the table, which is why it calls
    // ordenDe and not leeOrden.
    return comandos::ejecuta(comando(), argumentosEnUtf8(argc, argv), [](const comandos::Argumentos& a) {
        const Orden orden = ordenDe(a, esClase);
        if (!orden.error.empty())
            return comandos::rechaza(comando(), orden.error);
        // Whatever gives out, the command says so in a line, not by aborting.
        try {
            return corrigeTodo(orden);
        } catch (const std::bad_alloc&) {
            // bad_alloc derives from std::exception, so its handler has to come first or the
            // general one would take it. Memory exhausted within a single session is caught
            // earlier, in corregido; this covers the rest, such as loading the class or building
            // the table.
            return usoErroneo("memoria insuficiente");
        } catch (const std::exception& e) {
            return usoErroneo(std::string("error inesperado: ") + e.what());
        }
    });
}
