#include "solution/orden.h"

#include <cstddef>

namespace solucion {

const char* const AYUDA =
    "Uso: opfilas-solucion [OPCIONES] RESPUESTAS\n"
    "\n"
    "Reproduce la sesión de opfilas guardada en el archivo RESPUESTAS (una\n"
    "respuesta por línea) y escribe en la salida estándar su solución: la cadena\n"
    "de matrices, con cada operación sobre su flecha. El archivo de datos que\n"
    "nombra la sesión se busca en la carpeta actual, como hace opfilas. Con -\n"
    "como RESPUESTAS, las respuestas se leen de la entrada estándar.\n"
    "\n"
    "Opciones:\n"
    "  --formato F  latex (por omisión): un documento para pdflatex;\n"
    "               markdown: para aplicaciones de notas; texto: texto plano;\n"
    "               html: una página para cualquier navegador, también de móvil\n"
    "  --barra K    la barra de una matriz ampliada, antes de sus últimas K columnas\n"
    "  --agrupa     en una sola flecha, las sumas seguidas que anulan una columna\n"
    "               con la misma fila\n"
    "  --letra R    las filas se llaman R₁, R₂, ... en vez de F₁, F₂, ...\n"
    "  --help       esta ayuda\n"
    "  --version    la versión\n"
    "\n"
    "Estado de salida: 0 si la sesión se reprodujo; 2 si la orden está mal\n"
    "escrita, si el archivo de respuestas no se puede leer o si la sesión no\n"
    "llega a tener su matriz (por ejemplo, porque falta su archivo de datos).\n"
    "\n"
    "Ejemplo:\n"
    "  opfilas-solucion respuestas.txt > solucion.tex && pdflatex solucion.tex\n";

namespace {

const int BARRA_MAXIMA = 100000;
const std::size_t LETRA_MAXIMA = 8;

bool esLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

Orden fallo(const std::string& mensaje)
{
    Orden o;
    o.que = Orden::Que::error;
    o.error = mensaje;
    return o;
}

bool leeFormato(const std::string& valor, Formato& formato)
{
    if (valor == "latex")
        formato = Formato::latex;
    else if (valor == "markdown")
        formato = Formato::markdown;
    else if (valor == "texto")
        formato = Formato::texto;
    else if (valor == "html")
        formato = Formato::html;
    else
        return false;
    return true;
}

bool leeBarra(const std::string& valor, int& barra)
{
    if (valor.empty() || valor.size() > 6)
        return false;
    int k = 0;
    for (char c : valor) {
        if (c < '0' || c > '9')
            return false;
        k = 10 * k + (c - '0');
    }
    barra = k;
    return k >= 1 && k <= BARRA_MAXIMA;
}

bool leeLetra(const std::string& valor, std::string& letra)
{
    if (valor.empty() || valor.size() > LETRA_MAXIMA)
        return false;
    for (char c : valor)
        if (!esLetra(c))
            return false;
    letra = valor;
    return true;
}

// An option that takes a value: "--op valor" or "--op=valor".
bool conValor(const std::string& argumento, const char* nombre, const std::vector<std::string>& argumentos,
              std::size_t& k, std::string& valor, bool& falta)
{
    const std::string opcion = nombre;
    if (argumento.compare(0, opcion.size() + 1, opcion + "=") == 0) {
        valor = argumento.substr(opcion.size() + 1);
        return true;
    }
    if (argumento != opcion)
        return false;
    falta = k + 1 >= argumentos.size();
    if (!falta)
        valor = argumentos[++k];
    return true;
}

} // namespace

Orden leeOrden(const std::vector<std::string>& argumentos)
{
    Orden orden;
    std::vector<std::string> archivos;
    bool soloArchivos = false;
    for (std::size_t k = 0; k < argumentos.size(); ++k) {
        const std::string& a = argumentos[k];
        std::string valor;
        bool falta = false;
        if (soloArchivos || a == "-" || a.empty() || a[0] != '-') {
            archivos.push_back(a);
        } else if (a == "--") {
            soloArchivos = true;
        } else if (a == "--help" || a == "-h") {
            orden.que = Orden::Que::ayuda;
            return orden;
        } else if (a == "--version") {
            orden.que = Orden::Que::version;
            return orden;
        } else if (a == "--agrupa") {
            orden.opciones.agrupa = true;
        } else if (conValor(a, "--formato", argumentos, k, valor, falta)) {
            if (falta)
                return fallo("--formato necesita un formato: latex, markdown, texto o html");
            if (!leeFormato(valor, orden.formato))
                return fallo("formato desconocido: «" + valor + "» (latex, markdown, texto o html)");
        } else if (conValor(a, "--barra", argumentos, k, valor, falta)) {
            if (falta || !leeBarra(valor, orden.opciones.barra))
                return fallo("--barra necesita un número de columnas, de 1 en adelante");
        } else if (conValor(a, "--letra", argumentos, k, valor, falta)) {
            if (falta || !leeLetra(valor, orden.opciones.notacion.letra))
                return fallo("--letra necesita una letra, o hasta 8, sin acentos (por ejemplo R)");
        } else {
            return fallo("opción desconocida: «" + a + "» (--help muestra las que hay)");
        }
    }
    if (archivos.empty())
        return fallo("falta el archivo de respuestas (--help muestra el uso)");
    if (archivos.size() > 1)
        return fallo("sobra «" + archivos[1] + "»: se reproduce un solo archivo de respuestas");
    orden.respuestas = archivos[0];
    return orden;
}

} // namespace solucion
