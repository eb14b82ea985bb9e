// opfilas-corrige: grades answers files of opfilas against an exercise.
#include "grader/archivos.h"
#include "grader/csv.h"
#include "grader/linea.h"
#include "grader/repeticion.h"
#include "grader/respuestas.h"
#include "grader/tabla.h"
#include "services/plataforma.h"
#include "services/rutas.h"
#include "services/salida.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

using namespace corrector;

namespace fs = std::filesystem;

namespace {

const int USO_ERRONEO = 2;

// A data file this large is far beyond any exercise (a 2000 x 2000 matrix
// takes some 20 MB); reading it whole could take the memory of the machine.
const std::size_t TAMANO_MAXIMO_EJERCICIO = std::size_t{256} * 1024 * 1024;

int usoErroneo(const std::string& mensaje)
{
    std::fprintf(stderr, "opfilas-corrige: %s\n", mensaje.c_str());
    return USO_ERRONEO;
}

// Everything goes out at once, through the program's one writer, and a
// write that failed is told: a cut table must not pass for a whole one.
int escribe(const std::string& texto, int estado)
{
    escribeBytes(texto.data(), texto.size());
    if (const int error = cierraSalida(); error != 0) {
        std::fprintf(stderr, "opfilas-corrige: error al escribir la salida: %s\n", std::strerror(error));
        return USO_ERRONEO;
    }
    return estado;
}

std::string entreComillas(const std::string& texto) { return "«" + texto + "»"; }

Veredicto veredictoDe(const Entrega& entrega, const Ejercicio& ejercicio, const Opciones& opciones)
{
    if (!entrega.error.empty())
        return sinCalificar(entrega.error);
    const Lectura leida = leeArchivo(entrega.ruta, TAMANO_MAXIMO_RESPUESTAS);
    if (!leida.error.empty())
        return sinCalificar(leida.error);
    return corrige(leida.bytes, ejercicio, opciones);
}

int corrigeTodo(const Orden& orden)
{
    const fs::path rutaEjercicio = rutaDeUtf8(orden.ejercicio);
    const Lectura datos = leeArchivo(rutaEjercicio, TAMANO_MAXIMO_EJERCICIO);
    if (!datos.error.empty())
        return usoErroneo("no se puede leer el archivo del ejercicio " + entreComillas(orden.ejercicio) + ": " + datos.error);
    if (datos.bytes.size() > TAMANO_MAXIMO_EJERCICIO)
        return usoErroneo("el archivo del ejercicio " + entreComillas(orden.ejercicio) + " pasa de 256 MiB");
    const std::optional<Ejercicio> ejercicio = ejercicioDe(textoDeRuta(rutaEjercicio.filename()), datos.bytes);
    if (!ejercicio) {
        const bool marca = datos.bytes.starts_with("\xEF\xBB\xBF") || datos.bytes.starts_with("\xFF\xFE") ||
                           datos.bytes.starts_with("\xFE\xFF");
        return usoErroneo(entreComillas(orden.ejercicio) + " no es un archivo de datos de una matriz" +
                          (marca ? " (empieza por una marca BOM, que opfilas no lee)" : ""));
    }
    if (const std::string inalcanzable = metaInalcanzable(*ejercicio, orden.opciones.meta); !inalcanzable.empty())
        return usoErroneo(std::string("meta ") + nombreDeMeta(orden.opciones.meta) + ": " + inalcanzable);

    const std::vector<Entrega> entregas = buscaEntregas(orden.respuestas, rutaEjercicio);
    if (entregas.empty())
        return usoErroneo("ningún archivo de respuestas en lo dado");
    std::vector<Corregido> resultados;
    resultados.reserve(entregas.size());
    for (const Entrega& entrega : entregas)
        resultados.push_back({entrega.archivo, entrega.alumno, veredictoDe(entrega, *ejercicio, orden.opciones)});
    ordena(resultados);

    const std::string texto = orden.formato == Formato::tabla
                                  ? tablaEnTexto(resultados, orden.detalle)
                                  : tablaEnCsv(resultados, orden.formato == Formato::excel ? Dialecto::excel : Dialecto::rfc4180,
                                               orden.detalle);
    const Recuento recuento = recuentoDe(resultados);
    return escribe(texto, recuento.incorrectos == 0 && recuento.errores == 0 ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    entradaYSalidaBinarias();
    consolaEnUtf8();
    const Orden orden = leeOrden(argumentosEnUtf8(argc, argv));
    if (!orden.error.empty())
        return usoErroneo(orden.error + " (véase opfilas-corrige --help)");
    if (orden.ayuda)
        return escribe(ayuda(), 0);
    if (orden.version)
        return escribe("opfilas-corrige " OPFILAS_VERSION "\n", 0);
    // Whatever gives out, the command says so in a line, not by aborting.
    try {
        return corrigeTodo(orden);
    } catch (const std::bad_alloc&) {
        return usoErroneo("memoria insuficiente");
    } catch (const std::exception& e) {
        return usoErroneo(std::string("error inesperado: ") + e.what());
    }
}
