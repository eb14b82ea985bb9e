#include "grader/repeticion.h"

#include "runner/respuestas.h"
#include "runner/ejecutor.h"

#include <algorithm>
#include <functional>

namespace corrector {

namespace {

using Servidor = std::function<std::optional<std::string>(const std::string& nombre)>;

Historia sesionCon(const std::string& respuestas, const Servidor& sirve)
{
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = sirve;
    return historiaDe(ejecutaSesion(p).sucesos);
}

Servidor elDe(const Ejercicio& ejercicio)
{
    return [&ejercicio](const std::string&) { return std::optional<std::string>(ejercicio.datos); };
}

Repeticion repiteCon(const std::string& respuestas, const Servidor& sirve)
{
    Repeticion r{sesionCon(respuestas, sirve)};
    if (r.historia.empezada && r.historia.terminada && r.historia.fin == Fin::finDeEntrada)
        r.acabaEnElMenu = sesionCon(conCeroDetras(respuestas), sirve).fin == Fin::codigo0;
    return r;
}

std::string ultimaParte(const std::string& nombre)
{
    const std::size_t barra = nombre.find_last_of("/\\");
    return barra == std::string::npos ? nombre : nombre.substr(barra + 1);
}

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names differing only in ASCII case: the generated names are lower-case
// ASCII, and Windows and the page open a name typed in either case.
bool mismoNombre(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return minuscula(x) == minuscula(y); });
}

const Ejercicio* delArchivo(const std::vector<Ejercicio>& clase, const std::string& nombre)
{
    const std::string archivo = ultimaParte(nombre);
    for (const Ejercicio& e : clase)
        if (e.nombre == archivo)
            return &e;
    for (const Ejercicio& e : clase)
        if (mismoNombre(e.nombre, archivo))
            return &e;
    return nullptr;
}

// What a class's data file was typed as, when only its letters' case differs.
std::string otraCaja(const std::string& tecleado, const Ejercicio& e)
{
    const std::string archivo = ultimaParte(tecleado);
    if (archivo == e.nombre)
        return "";
    return "nombre del archivo de datos con otras mayúsculas: " + entreComillas(archivo) + " por " + entreComillas(e.nombre);
}

const Ejercicio* deLaMatriz(const std::vector<Ejercicio>& clase, const Matriz& inicial)
{
    for (const Ejercicio& e : clase)
        if (e.inicial == inicial)
            return &e;
    return nullptr;
}

EnClase enLaClase(const std::string& respuestas, const std::vector<Ejercicio>& clase, const Opciones& opciones)
{
    std::optional<std::string> tecleado;
    const Ejercicio* servido = nullptr;
    const Repeticion r = repiteCon(respuestas, [&](const std::string& nombre) {
        tecleado = nombre;
        servido = delArchivo(clase, nombre);
        return servido != nullptr ? std::optional<std::string>(servido->datos) : std::nullopt;
    });
    const Historia& h = r.historia;
    const Ejercicio* e = servido;
    if (e == nullptr && h.empezada && h.origen == Origen::teclado)
        e = deLaMatriz(clase, h.inicial);
    if (e != nullptr) {
        EnClase hecho{califica(r, *e, opciones), e};
        if (servido != nullptr)
            if (std::string nota = otraCaja(*tecleado, *servido); !nota.empty())
                hecho.veredicto.notas.push_back(std::move(nota));
        return hecho;
    }
    if (tecleado)
        return {ajena(r, "ejercicio ajeno: «" + *tecleado + "» no es el archivo de datos de ningún ejercicio de la clase")};
    // A class of one tells where a typed matrix differs from its own; a
    // session that never had its matrix needs no exercise to say so.
    if (clase.size() == 1 || !h.empezada)
        return {califica(r, clase.front(), opciones)};
    return {ajena(r, "otra matriz: la tecleada no es la de ningún ejercicio de la clase")};
}

} // namespace

std::optional<Ejercicio> ejercicioDe(std::string nombre, std::string datos)
{
    const Historia leida = sesionCon(RESPUESTAS_DEL_EJERCICIO, [&datos](const std::string&) { return std::optional<std::string>(datos); });
    return ejercicioDeSesion(std::move(nombre), std::move(datos), leida);
}

Repeticion repite(const std::string& respuestas, const Ejercicio& ejercicio)
{
    return repiteCon(respuestas, elDe(ejercicio));
}

Veredicto corrige(const std::string& bytes, const Ejercicio& ejercicio, const Opciones& opciones)
{
    const Respuestas respuestas = respuestasDe(bytes);
    if (!respuestas.error.empty())
        return sinCalificar(respuestas.error);
    Veredicto v = califica(repite(respuestas.texto, ejercicio), ejercicio, opciones);
    if (!respuestas.nota.empty())
        v.notas.push_back(respuestas.nota);
    return v;
}

EnClase corrigeEnClase(const std::string& bytes, const std::vector<Ejercicio>& clase, const Opciones& opciones)
{
    if (clase.empty())
        return {sinCalificar("la clase no tiene ningún ejercicio")};
    const Respuestas respuestas = respuestasDe(bytes);
    if (!respuestas.error.empty())
        return {sinCalificar(respuestas.error)};
    EnClase hecho = enLaClase(respuestas.texto, clase, opciones);
    if (!respuestas.nota.empty())
        hecho.veredicto.notas.push_back(respuestas.nota);
    return hecho;
}

} // namespace corrector
