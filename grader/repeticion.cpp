/*
 * Runs answers files through the program in memory and has each session judged. A Peticion pairs
 * the answers with a Servidor, which supplies a data file's content when the session asks for a
 * name. A Seguidor listens to the run, picks the exercise once the matrix is known and feeds each
 * event to a Seguimiento, which the grading functions then consume. A session whose input ran out
 * is run a second time with a 0 added, to learn whether it had stopped at the menu.
 */
#include "grader/repeticion.h"

#include "runner/ejecutor.h"
#include "runner/respuestas.h"

#include <algorithm>
#include <functional>
#include <new>

namespace corrector {

namespace {

using Servidor = std::function<std::optional<std::string>(const std::string& nombre)>;

Peticion peticionDe(const std::string& respuestas, const Servidor& sirve)
{
    Peticion p;
    p.respuestas = respuestas;
    p.sirve = sirve;
    return p;
}

Historia sesionCon(const std::string& respuestas, const Servidor& sirve)
{
    return historiaDe(ejecutaAnotando(peticionDe(respuestas, sirve)).sucesos);
}

// The server keeps a reference, so the exercise must outlive it. Whatever name is asked for, it
// hands out a fresh copy of the same data.
Servidor elDe(const Ejercicio& ejercicio)
{
    return [&ejercicio](const std::string&) { return std::optional<std::string>(ejercicio.datos); };
}

// Listens for how a session ends, and keeps nothing else.
class Final : public Oyente {
public:
    Fin como = Fin::finDeEntrada;

    void inicio(Origen, const char*, Matr, int, int) override {}
    void pide(const Paso&) override {}
    void termina(Efecto, Matr, int, int) override {}
    void rechaza(Pregunta) override {}
    void fin(Fin fin, int) override { como = fin; }
};

// Whether answers that ran out did so at the menu: with a 0 after them the
// session then ends by its code 0.
bool acabaEnElMenu(const std::string& respuestas, const Servidor& sirve)
{
    Final final;
    ejecutaOyendo(peticionDe(conCeroDetras(respuestas), sirve), final);
    return final.como == Fin::codigo0;
}

Repeticion repiteCon(const std::string& respuestas, const Servidor& sirve)
{
    // The second run is paid for only when the session began and its input ran out; for other
    // endings acabaEnElMenu keeps its default.
    Repeticion r{sesionCon(respuestas, sirve)};
    if (r.historia.empezada && r.historia.terminada && r.historia.fin == Fin::finDeEntrada)
        r.acabaEnElMenu = acabaEnElMenu(respuestas, sirve);
    return r;
}

// The exercise a session is graded on, chosen once its matrix is read.
using Eleccion = std::function<const Ejercicio*(Origen origen, const Matriz& inicial)>;

// Follows a session as it runs against the goal of the exercise chosen for
// it: only what the verdict needs is kept, step by step.
class Seguidor : public Oyente {
public:
    // opciones is held by reference and tambien as a bare pointer, so both must outlive the run;
    // tambien may be null.
    Seguidor(const Opciones& opciones, Eleccion elige, Oyente* tambien)
        : opciones_(opciones), elige_(std::move(elige)), tambien_(tambien)
    {
    }

    void inicio(Origen origen, const char* archivo, Matr A, int m, int n) override
    {
        if (tambien_ != nullptr)
            tambien_->inicio(origen, archivo, A, m, n);
        // The order counts: elige_ and the comparison read seguida.inicial(), which empieza sets
        // from the copied matrix. The path is judged only if an exercise was chosen and the
        // session starts from that very matrix; otherwise it is followed without a goal.
        seguida.empieza(origen, copiaDe(A, m, n));
        ejercicio = elige_(origen, seguida.inicial());
        if (ejercicio != nullptr && ejercicio->inicial == seguida.inicial())
            seguida.juzga(opciones_.meta, ejercicio->reducida ? &*ejercicio->reducida : nullptr);
    }
    void pide(const Paso& paso) override
    {
        if (tambien_ != nullptr)
            tambien_->pide(paso);
        seguida.pide(paso);
    }
    void termina(Efecto efecto, Matr A, int m, int n) override
    {
        // The other listener gets the live matrix, before any copy is made for the judged path.
        if (tambien_ != nullptr)
            tambien_->termina(efecto, A, m, n);
        // Only a path judged needs the matrix after each step.
        seguida.termina(efecto, seguida.juzgando() ? copiaDe(A, m, n) : Matriz{});
    }
    void rechaza(Pregunta pregunta) override
    {
        if (tambien_ != nullptr)
            tambien_->rechaza(pregunta);
        seguida.rechaza();
    }
    void fin(Fin como, int estado) override
    {
        if (tambien_ != nullptr)
            tambien_->fin(como, estado);
        seguida.acaba(como);
    }

    Seguimiento seguida;
    const Ejercicio* ejercicio = nullptr;

private:
    const Opciones& opciones_;
    Eleccion elige_;
    Oyente* tambien_;
};

// A session replayed and followed; what its end cut short, closed.
struct Seguida {
    Seguimiento seguida;
    const Ejercicio* ejercicio;
    bool acabaEnElMenu;
};

Seguida sigue(const std::string& respuestas, const Servidor& sirve, const Opciones& opciones, Eleccion elige,
             Oyente* tambien)
{
    Seguidor seguidor(opciones, std::move(elige), tambien);
    ejecutaOyendo(peticionDe(respuestas, sirve), seguidor);
    Seguimiento& s = seguidor.seguida;
    // A run can stop without its end being told, and the Seguimiento must be closed before its
    // state is read below.
    if (!s.terminada())
        s.cierra();
    // Worked out before s is moved into the result. The extra run may call sirve again, so a
    // server that records names must bear being called twice for one session.
    const bool enElMenu = s.empezada() && s.terminada() && s.fin() == Fin::finDeEntrada && acabaEnElMenu(respuestas, sirve);
    return {std::move(s), seguidor.ejercicio, enElMenu};
}

EnClase enLaClase(const std::string& respuestas, const std::vector<Ejercicio>& clase, const Opciones& opciones,
                  Oyente* tambien)
{
    // Both lambdas share this by reference: serving a file passes it along with the name typed,
    // and the choice made at the session's start reads it, as does the final judgement.
    Tecleado tecleado;
    const Servidor sirve = [&](const std::string& nombre) { return sirveEnClase(clase, nombre, tecleado); };
    Seguida r = sigue(respuestas, sirve, opciones, [&](Origen origen, const Matriz& inicial) {
        return elegidoEnClase(clase, tecleado, origen, inicial);
    }, tambien);
    return juzgaEnClase(std::move(r.seguida), r.acabaEnElMenu, r.ejercicio, tecleado, clase, opciones);
}

} // namespace

std::optional<Ejercicio> ejercicioDe(std::string nombre, std::string datos)
{
    // The lambda reads datos by reference, so the session has to finish before datos is moved on
    // the next line.
    const Historia leida = sesionCon(RESPUESTAS_DEL_EJERCICIO, [&datos](const std::string&) { return std::optional<std::string>(datos); });
    return ejercicioDeSesion(std::move(nombre), std::move(datos), leida);
}

Repeticion repite(const std::string& respuestas, const Ejercicio& ejercicio)
{
    return repiteCon(respuestas, elDe(ejercicio));
}

Veredicto corrige(const std::string& bytes, const Ejercicio& ejercicio, const Opciones& opciones, Oyente* tambien)
{
    // Running out of memory at any point of the reading, replay or grading becomes a verdict for
    // this file, so a caller working through many files can go on to the next.
    try {
        const Respuestas respuestas = textoDeRespuestas(bytes);
        if (!respuestas.error.empty())
            return sinCalificar(respuestas.error);
        // Stays empty when the session never asks for a file, and then there is no name to remark
        // on.
        std::optional<std::string> tecleado;
        const Servidor sirve = [&](const std::string& nombre) {
            tecleado = nombre;
            return std::optional<std::string>(ejercicio.datos);
        };
        Seguida r = sigue(respuestas.texto, sirve, opciones, [&ejercicio](Origen, const Matriz&) { return &ejercicio; }, tambien);
        // Read now because the next line moves r.seguida away. A note on the typed name is added
        // only if a session did begin.
        const bool empezada = r.seguida.empezada();
        Veredicto v = calificaSeguida(std::move(r.seguida), r.acabaEnElMenu, ejercicio, opciones);
        if (tecleado && empezada)
            if (std::string nota = notaDelNombre(*tecleado, ejercicio); !nota.empty())
                v.notas.push_back(std::move(nota));
        if (!respuestas.nota.empty())
            v.notas.push_back(respuestas.nota);
        return v;
    } catch (const std::bad_alloc&) {
        return sinCalificar(SIN_MEMORIA_PARA_LA_SESION);
    }
}

EnClase corrigeEnClase(const std::string& bytes, const std::vector<Ejercicio>& clase, const Opciones& opciones,
                       Oyente* tambien)
{
    // Checked before the bytes are read, so an empty class gives this reason even for a file that
    // is not readable text.
    if (clase.empty())
        return {sinCalificar("la clase no tiene ningún ejercicio")};
    try {
        const Respuestas respuestas = textoDeRespuestas(bytes);
        if (!respuestas.error.empty())
            return {sinCalificar(respuestas.error)};
        EnClase hecho = enLaClase(respuestas.texto, clase, opciones, tambien);
        if (!respuestas.nota.empty())
            hecho.veredicto.notas.push_back(respuestas.nota);
        return hecho;
    } catch (const std::bad_alloc&) {
        return {sinCalificar(SIN_MEMORIA_PARA_LA_SESION)};
    }
}

} // namespace corrector
