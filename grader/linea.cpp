/*
 * Turns the command's arguments into an Orden, with one table of options behind both the parsing
 * and the help. leeOrden parses raw arguments against that table and hands them to ordenDe, which
 * also accepts arguments already parsed, as main gives them. ordenDe copies the options, refuses
 * combinations that clash, then reads the positional arguments from left to right: goal, exercise,
 * answers. It stops at the first problem with a message in error, so an order with an error may be
 * only half filled and must not be carried out.
 */
#include "grader/linea.h"

#include <climits>

namespace corrector {

namespace {

// The option names written here are the same strings that ordenDe looks up, so renaming one means
// changing both places. The usage text is in two blocks because the options are listed between
// them: the first ends at "Opciones:" and the second goes on with the exit codes.
comandos::Comando hazComando()
{
    using namespace comandos;
    // OPFILAS_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    return {"opfilas-corrige", "opfilas-corrige " OPFILAS_VERSION "\n",
            "Uso: opfilas-corrige [opciones] META MATRIZ RESPUESTAS...\n"
            "     opfilas-corrige [opciones] [META] CLASE RESPUESTAS...\n"
            "\n"
            "Corrige sesiones de opfilas: repite cada archivo de respuestas con la matriz\n"
            "del ejercicio (el archivo de datos MATRIZ, sea cual sea el nombre que teclee\n"
            "la sesión) y dice si la sesión llega a la META.\n"
            "\n"
            "CLASE es la carpeta que escribió opfilas-ejercicio (o su clave.csv, o la\n"
            "carpeta de un solo ejercicio): cada sesión se corrige con el ejercicio cuyo\n"
            "archivo de datos teclea, o cuya matriz teclea; la columna ejercicio dice cuál.\n"
            "Sin META, o con -, la meta es la que anota clave.csv.\n"
            "\n"
            "Metas:\n"
            "  reducida     la forma escalonada reducida de la matriz del ejercicio\n"
            "  escalonada   una forma escalonada\n"
            "  triangular   ceros bajo la diagonal\n"
            "  identidad    la matriz identidad\n"
            "\n"
            "RESPUESTAS son archivos o carpetas de ellos, que se recorren enteras; la\n"
            "primera carpeta bajo la dada es la del alumno.\n"
            "\n"
            "Opciones:\n",
            "\n"
            "Estado de salida: 0 si todos son correctos, 1 si alguno no lo es, 2 si la\n"
            "orden es errónea.\n",
            {
                bandera("--permite-atajos", "los códigos 100 y 200 pueden hacer el trabajo"),
                bandera("--estricto", "la sesión debe terminar por sí misma (con el\n"
                                      "código 0, o con un 100 o un 200 que termina el\n"
                                      "programa), no porque se acaben las respuestas"),
                entero("--max-pasos", "N", 0, INT_MAX, "a lo sumo N operaciones de fila (códigos 1,\n"
                                                       "2 y 3)"),
                bandera("--csv", "la tabla en CSV"),
                bandera("--excel", "la tabla en CSV para Excel: con ';' y marca BOM"),
                bandera("--detalle", "también los pasos de cada sesión"),
                texto("--hoja", "HOJA",
                      "en lugar de la tabla, la hoja de calificaciones\n"
                      "que exportó Moodle o Canvas, rellena: la nota y,\n"
                      "en Moodle, el comentario de cada participante\n"
                      "con entrega"),
                texto("--columna", "TAREA",
                      "en una hoja de Canvas con varias tareas, la de\n"
                      "esta: su título o su id"),
                bandera("--parcial", "en la hoja, a quien no llega a la meta, la\n"
                                     "parte de las columnas que dejó como pide\n"
                                     "(«k de n»)"),
                texto("--retroalimentacion", "CARPETA",
                      "escribe en CARPETA (nueva, o vacía) una carpeta\n"
                      "por alumno, con el nombre que le dio la\n"
                      "plataforma, con opfilas.html: el veredicto, las\n"
                      "notas y los pasos de cada archivo; comprimida, es\n"
                      "el zip de retroalimentación que sube Moodle"),
            }};
}

} // namespace

const comandos::Comando& comando()
{
    // Built on the first call and kept until the program ends, so the reference returned can be
    // held.
    static const comandos::Comando c = hazComando();
    return c;
}

Orden ordenDe(const comandos::Argumentos& a, const std::function<bool(const std::string&)>& esClase)
{
    Orden orden;
    orden.error = a.error;
    orden.ayuda = a.ayuda;
    orden.version = a.version;
    // Leaving here lets --help or --version stand alone, without being refused for a missing goal.
    if (!orden.error.empty() || orden.ayuda || orden.version)
        return orden;
    orden.opciones.permiteAtajos = comandos::dada(a, "--permite-atajos");
    orden.opciones.estricto = comandos::dada(a, "--estricto");
    // Presence is tested apart from the value because 0 is a valid limit: --max-pasos 0 allows no
    // row operation, while leaving the option out keeps the default of Opciones. The table limits
    // the number to INT_MAX, so the cast to int loses nothing.
    if (comandos::dada(a, "--max-pasos"))
        orden.opciones.maxPasos = static_cast<int>(comandos::enteroDe(a, "--max-pasos", 0));
    if (comandos::dada(a, "--csv") && comandos::dada(a, "--excel")) {
        orden.error = "--csv y --excel no van juntas: --excel ya es CSV, con ';' y marca BOM";
        return orden;
    }
    orden.formato = comandos::dada(a, "--excel") ? Formato::excel : comandos::dada(a, "--csv") ? Formato::csv : Formato::tabla;
    orden.detalle = comandos::dada(a, "--detalle");
    orden.hoja = comandos::textoDe(a, "--hoja");
    orden.columna = comandos::textoDe(a, "--columna");
    orden.parcial = comandos::dada(a, "--parcial");
    orden.retroalimentacion = comandos::textoDe(a, "--retroalimentacion");
    // In Orden an empty text means the option was not given, so an explicit empty value, as in
    // --retroalimentacion "", would be silently ignored without this check; --hoja gets the same
    // one below.
    if (comandos::dada(a, "--retroalimentacion") && orden.retroalimentacion.empty()) {
        orden.error = "--retroalimentacion pide el nombre de una carpeta";
        return orden;
    }
    if (comandos::dada(a, "--hoja") && orden.hoja.empty()) {
        orden.error = "--hoja pide el nombre de la hoja";
        return orden;
    }
    // --columna is tested by its presence and not by its text, so even an empty one is refused
    // without a sheet. When both options are there, the message names --parcial.
    if (orden.hoja.empty() && (comandos::dada(a, "--columna") || orden.parcial)) {
        orden.error = std::string(orden.parcial ? "--parcial" : "--columna") + " es para la hoja: falta --hoja";
        return orden;
    }
    if (!orden.hoja.empty() && (orden.formato != Formato::tabla || orden.detalle)) {
        orden.error = "--hoja escribe la hoja en lugar de la tabla: no va con --csv, --excel ni --detalle";
        return orden;
    }

    const std::vector<std::string>& posicionales = a.posicionales;
    if (posicionales.empty()) {
        orden.error = "falta la meta: " + listaDeMetas();
        return orden;
    }
    // Index of the exercise among the positional arguments. For "reducida datos.txt a.txt b.txt"
    // it stays 1 and the answers start at 2; for "clase a.txt" it becomes 0 and they start at 1.
    std::size_t ejercicio = 1;
    // A goal's name is tried before a class, so a class folder called "identidad" is taken for the
    // goal unless a goal or "-" is typed before it.
    if (const std::optional<Meta> meta = metaDeNombre(posicionales[0])) {
        orden.opciones.meta = *meta;
    } else if (posicionales[0] == "-") {
        orden.metaDeLaClave = true;
    } else if (esClase && esClase(posicionales[0])) {
        // The test for an empty esClase comes first because calling an empty std::function throws.
        // The exercise is this same argument, so the index goes back to 0.
        orden.metaDeLaClave = true;
        ejercicio = 0;
    } else {
        orden.error = "meta desconocida: " + entreComillas(posicionales[0]) + "; las metas son " + listaDeMetas();
        return orden;
    }
    // This can fail only after a goal or "-": when the class came first, its own argument already
    // satisfies the count.
    if (posicionales.size() < ejercicio + 1) {
        orden.error = "falta el archivo de datos del ejercicio";
        return orden;
    }
    orden.ejercicio = posicionales[ejercicio];
    if (posicionales.size() < ejercicio + 2) {
        orden.error = "faltan los archivos de respuestas";
        return orden;
    }
    // The size check above leaves at least one element in this range.
    orden.respuestas.assign(posicionales.begin() + static_cast<std::ptrdiff_t>(ejercicio) + 1, posicionales.end());
    return orden;
}

Orden leeOrden(const std::vector<std::string>& argumentos, const std::function<bool(const std::string&)>& esClase)
{
    return ordenDe(comandos::leeArgumentos(comando().opciones, argumentos), esClase);
}

std::string ayuda() { return comandos::usoDe(comando()); }

} // namespace corrector
