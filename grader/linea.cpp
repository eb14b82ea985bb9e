#include "grader/linea.h"

#include <charconv>

namespace corrector {

namespace {

bool leeNumero(const std::string& texto, int& valor)
{
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && ptr == fin && valor >= 0;
}

// An option, or the error it makes; i moves past a value it takes.
std::string leeOpcion(const std::vector<std::string>& args, std::size_t& i, Orden& orden)
{
    const std::string& a = args[i];
    if (a == "--help" || a == "-h")
        orden.ayuda = true;
    else if (a == "--version")
        orden.version = true;
    else if (a == "--permite-atajos")
        orden.opciones.permiteAtajos = true;
    else if (a == "--estricto")
        orden.opciones.estricto = true;
    else if (a == "--csv")
        orden.formato = orden.formato == Formato::excel ? Formato::excel : Formato::csv;
    else if (a == "--excel")
        orden.formato = Formato::excel;
    else if (a == "--detalle")
        orden.detalle = true;
    else if (a == "--max-pasos" || a.rfind("--max-pasos=", 0) == 0) {
        std::string valor;
        if (a == "--max-pasos") {
            if (i + 1 == args.size())
                return "--max-pasos pide un número de pasos";
            valor = args[++i];
        } else {
            valor = a.substr(a.find('=') + 1);
        }
        int n;
        if (!leeNumero(valor, n))
            return "--max-pasos pide un número de pasos, no " + entreComillas(valor);
        orden.opciones.maxPasos = n;
    } else {
        return "opción desconocida: " + entreComillas(a);
    }
    return "";
}

} // namespace

Orden leeOrden(const std::vector<std::string>& args, const std::function<bool(const std::string&)>& esClase)
{
    Orden orden;
    std::vector<std::string> posicionales;
    bool opciones = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (opciones && args[i] == "--") {
            opciones = false;
        } else if (opciones && args[i].size() > 1 && args[i][0] == '-') {
            orden.error = leeOpcion(args, i, orden);
            if (!orden.error.empty())
                return orden;
        } else {
            posicionales.push_back(args[i]);
        }
    }
    if (orden.ayuda || orden.version)
        return orden;
    if (posicionales.empty()) {
        orden.error = "falta la meta: " + listaDeMetas();
        return orden;
    }
    std::size_t ejercicio = 1;
    if (const std::optional<Meta> meta = metaDeNombre(posicionales[0])) {
        orden.opciones.meta = *meta;
    } else if (posicionales[0] == "-") {
        orden.metaDeLaClave = true;
    } else if (esClase && esClase(posicionales[0])) {
        orden.metaDeLaClave = true;
        ejercicio = 0;
    } else {
        orden.error = "meta desconocida: " + entreComillas(posicionales[0]) + "; las metas son " + listaDeMetas();
        return orden;
    }
    if (posicionales.size() < ejercicio + 1) {
        orden.error = "falta el archivo de datos del ejercicio";
        return orden;
    }
    orden.ejercicio = posicionales[ejercicio];
    if (posicionales.size() < ejercicio + 2) {
        orden.error = "faltan los archivos de respuestas";
        return orden;
    }
    orden.respuestas.assign(posicionales.begin() + static_cast<std::ptrdiff_t>(ejercicio) + 1, posicionales.end());
    return orden;
}

std::string ayuda()
{
    return "Uso: opfilas-corrige [opciones] META MATRIZ RESPUESTAS...\n"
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
           "Opciones:\n"
           "  --permite-atajos  los códigos 100 y 200 pueden hacer el trabajo\n"
           "  --estricto        la sesión debe terminar con el código 0\n"
           "  --max-pasos N     a lo sumo N operaciones de fila (códigos 1, 2 y 3)\n"
           "  --csv             la tabla en CSV\n"
           "  --excel           la tabla en CSV para Excel: con ';' y marca BOM\n"
           "  --detalle         también los pasos de cada sesión\n"
           "  --help            esta ayuda\n"
           "  --version         la versión\n"
           "\n"
           "Estado de salida: 0 si todos son correctos, 1 si alguno no lo es, 2 si la\n"
           "orden es errónea.\n";
}

} // namespace corrector
