/*
 * Matches a session of a class to one of its exercises and grades it on that one. While the
 * session is replayed, sirveEnClase answers a typed name and records it in Tecleado; once the
 * matrix is read, elegidoEnClase chooses from that record or from the typed matrix, and
 * juzgaEnClase turns the choice into a verdict. Exercises travel as pointers into the class
 * vector, so it must outlive them and not be resized meanwhile.
 */
#include "grader/enclase.h"

namespace corrector {

namespace {

const Ejercicio* delArchivo(const std::vector<Ejercicio>& clase, const std::string& nombre)
{
    const std::string archivo = ultimaParte(nombre);
    // The whole class is searched for the exact name before case is ignored, so if it held both
    // "Datos.txt" and "datos.txt", each name would find its own.
    for (const Ejercicio& e : clase)
        if (e.nombre == archivo)
            return &e;
    for (const Ejercicio& e : clase)
        if (mismoNombre(e.nombre, archivo))
            return &e;
    return nullptr;
}

const Ejercicio* deLaMatriz(const std::vector<Ejercicio>& clase, const Matriz& inicial)
{
    for (const Ejercicio& e : clase)
        if (e.inicial == inicial)
            return &e;
    return nullptr;
}

} // namespace

std::optional<std::string> sirveEnClase(const std::vector<Ejercicio>& clase, const std::string& nombre, Tecleado& tecleado)
{
    // Both fields are overwritten on each call, so a wrong name followed by a good one leaves only
    // the good one on record.
    tecleado.nombre = nombre;
    tecleado.servido = delArchivo(clase, nombre);
    return tecleado.servido != nullptr ? std::optional<std::string>(tecleado.servido->datos) : std::nullopt;
}

const Ejercicio* elegidoEnClase(const std::vector<Ejercicio>& clase, const Tecleado& tecleado, Origen origen,
                                const Matriz& inicial)
{
    if (tecleado.servido != nullptr)
        return tecleado.servido;
    return origen == Origen::teclado ? deLaMatriz(clase, inicial) : nullptr;
}

EnClase juzgaEnClase(Seguimiento&& seguida, bool acabaEnElMenu, const Ejercicio* elegido, const Tecleado& tecleado,
                     const std::vector<Ejercicio>& clase, const Opciones& opciones)
{
    if (elegido != nullptr) {
        EnClase hecho{calificaSeguida(std::move(seguida), acabaEnElMenu, *elegido, opciones), elegido};
        // An exercise chosen by its typed matrix has servido null, and so gets no note about a
        // name.
        if (tecleado.servido != nullptr)
            if (std::string nota = notaDelNombre(*tecleado.nombre, *tecleado.servido); !nota.empty())
                hecho.veredicto.notas.push_back(std::move(nota));
        return hecho;
    }
    if (tecleado.nombre)
        return {ajenaSeguida(std::move(seguida), "ejercicio ajeno: «" + *tecleado.nombre +
                                                    "» no es el archivo de datos de ningún ejercicio de la clase")};
    // A class of one tells where a typed matrix differs from its own; a
    // session that never had its matrix needs no exercise to say so.
    if (clase.size() == 1 || !seguida.empezada())
        return {calificaSeguida(std::move(seguida), acabaEnElMenu, clase.front(), opciones)};
    return {ajenaSeguida(std::move(seguida), "otra matriz: la tecleada no es la de ningún ejercicio de la clase")};
}

} // namespace corrector
