#include "grader/califica.h"

#include "dialogue/operaciones.h"
#include "grader/detalle.h"
#include "notation/notacion.h"

namespace corrector {

namespace {

std::string dimensiones(const Matriz& a) { return std::to_string(a.m) + "×" + std::to_string(a.n); }

// Where a start typed or read differs from the exercise's.
std::string otraMatriz(const Matriz& a, const Matriz& ejercicio)
{
    if (a.m != ejercicio.m || a.n != ejercicio.n)
        return "otra matriz: " + dimensiones(a) + ", no " + dimensiones(ejercicio);
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            if (!mismaEntrada(a.en(i, j), ejercicio.en(i, j)))
                return "otra matriz: la entrada (" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ") es " +
                       racEnTexto(a.en(i, j)) + ", no " + racEnTexto(ejercicio.en(i, j));
    return "otra matriz";
}

bool esOperacion(int codigo)
{
    return codigo == CODIGO_MULTIPLICA || codigo == CODIGO_SUMA || codigo == CODIGO_INTERCAMBIA;
}

// The session's path followed step by step against the goal.
struct Recorrido {
    const Matriz* juzgada = nullptr; // the last matrix the student made
    std::optional<int> metaEn;
    std::optional<int> perdidaEn; // the last step that left the goal
    std::optional<int> atajoEn;   // a code 100 or 200 that did the work
    int codigoAtajo = 0;
    int comproboCon = 0;          // a code 100 or 200 typed once the goal was met
    std::optional<int> cortadoEn; // a step the end of the run cut short
};

Recorrido recorre(const Historia& h, Meta meta, const Matriz* reducida)
{
    Recorrido r;
    r.juzgada = &h.inicial;
    bool cumple = faltaParaMeta(meta, h.inicial, reducida).empty();
    if (cumple)
        r.metaEn = 0;
    for (std::size_t k = 0; k < h.etapas.size(); ++k) {
        const Etapa& e = h.etapas[k];
        const int paso = static_cast<int>(k) + 1;
        if (!e.hecha) {
            r.cortadoEn = paso;
            continue;
        }
        // 100 and 200 end the session with their result: on a matrix that
        // already meets the goal they only check it.
        const bool resultado = e.efecto == Efecto::reducida || e.efecto == Efecto::inversa || e.efecto == Efecto::noInvertible;
        if (resultado && cumple) {
            r.comproboCon = e.paso.codigo;
            continue;
        }
        if (resultado && !(e.despues == *r.juzgada) && !r.atajoEn) {
            r.atajoEn = paso;
            r.codigoAtajo = e.paso.codigo;
        }
        r.juzgada = &e.despues;
        const bool ahora = faltaParaMeta(meta, e.despues, reducida).empty();
        if (ahora && !r.metaEn)
            r.metaEn = paso;
        if (cumple && !ahora)
            r.perdidaEn = paso;
        cumple = ahora;
    }
    return r;
}

void cuentaPasos(const Historia& h, Veredicto& v)
{
    for (const Etapa& e : h.etapas) {
        if (esOperacion(e.paso.codigo) && e.hecha && e.efecto == Efecto::hecho)
            ++v.pasos;
        if (e.paso.codigo == CODIGO_DESHACER)
            ++v.deshaceres;
    }
    v.rechazos = h.rechazos;
}

std::string enElPaso(int k) { return "en el paso " + std::to_string(k); }

std::string perdida(const Recorrido& r)
{
    const std::string alcanzado = *r.metaEn == 0 ? "alcanzado al empezar" : "alcanzado " + enElPaso(*r.metaEn);
    return alcanzado + " y perdido " + enElPaso(*r.perdidaEn);
}

// What makes a session incorrect, and what is only worth saying.
struct Juicios {
    std::vector<std::string> motivos, notas;
};

void juzgaElFin(const Repeticion& repeticion, const Recorrido& r, const Opciones& opciones, Juicios& j)
{
    const Historia& h = repeticion.historia;
    const int ultimo = r.cortadoEn.value_or(static_cast<int>(h.etapas.size()));
    switch (h.fin) {
    case Fin::desbordamiento:
        j.motivos.push_back("desbordamiento " + enElPaso(ultimo));
        break;
    case Fin::sinMemoria:
        j.motivos.push_back("sin memoria " + enElPaso(ultimo));
        break;
    case Fin::finDeEntrada:
        if (!repeticion.acabaEnElMenu)
            j.motivos.push_back("las respuestas se acaban a mitad de una operación");
        else
            (opciones.estricto ? j.motivos : j.notas).push_back("sin código 0");
        break;
    default: // codes 0, 100 and 200
        break;
    }
}

void juzgaElCamino(const Historia& h, const Recorrido& r, const Opciones& opciones, int pasos, const Matriz* reducida,
                   Juicios& j)
{
    if (r.atajoEn) {
        const std::string atajo = "atajo: código " + std::to_string(r.codigoAtajo) + " (" + enElPaso(*r.atajoEn) + ")";
        if (opciones.permiteAtajos)
            j.notas.push_back(atajo + ", permitido");
        else
            j.motivos.push_back(atajo);
    }
    if (r.comproboCon != 0)
        j.notas.push_back("comprobó con " + std::to_string(r.comproboCon));
    if (opciones.maxPasos && pasos > *opciones.maxPasos)
        j.motivos.push_back(std::to_string(pasos) + " pasos, más que el límite de " + std::to_string(*opciones.maxPasos));
    if (std::string falta = faltaParaMeta(opciones.meta, *r.juzgada, reducida); !falta.empty())
        j.motivos.push_back(r.perdidaEn && r.metaEn ? perdida(r) : std::move(falta));
    if (h.origen == Origen::teclado)
        j.notas.push_back("matriz tecleada");
}

} // namespace

const char* nombreDeJuicio(Juicio juicio)
{
    switch (juicio) {
    case Juicio::correcto:
        return "correcto";
    case Juicio::incorrecto:
        return "incorrecto";
    case Juicio::error:
        return "error";
    }
    return "";
}

Veredicto ajena(const Repeticion& repeticion, std::string motivo)
{
    Veredicto v;
    v.juicio = Juicio::incorrecto;
    v.repetida = true;
    cuentaPasos(repeticion.historia, v);
    v.operaciones = operacionesDe(repeticion.historia);
    v.notas.push_back(std::move(motivo));
    return v;
}

Veredicto califica(const Repeticion& repeticion, const Ejercicio& ejercicio, const Opciones& opciones)
{
    const Historia& h = repeticion.historia;
    Veredicto v;
    v.juicio = Juicio::incorrecto;
    v.repetida = true;
    cuentaPasos(h, v);
    v.operaciones = operacionesDe(h);
    if (!h.empezada) {
        v.notas.push_back("la sesión terminó antes de completar la matriz");
        return v;
    }
    // The path is replayed from here by the program itself, with row
    // operations alone unless a shortcut is seen: every matrix on it is
    // row-equivalent to this one.
    if (!(h.inicial == ejercicio.inicial)) {
        v.notas.push_back(otraMatriz(h.inicial, ejercicio.inicial));
        return v;
    }
    const Matriz* reducida = ejercicio.reducida ? &*ejercicio.reducida : nullptr;
    const Recorrido r = recorre(h, opciones.meta, reducida);
    v.metaEn = r.metaEn;
    v.logradas = columnasLogradas(opciones.meta, *r.juzgada, reducida);
    v.columnas = r.juzgada->n;

    Juicios j;
    juzgaElFin(repeticion, r, opciones, j);
    juzgaElCamino(h, r, opciones, v.pasos, reducida, j);
    v.juicio = j.motivos.empty() ? Juicio::correcto : Juicio::incorrecto;
    v.notas = std::move(j.motivos);
    v.notas.insert(v.notas.end(), j.notas.begin(), j.notas.end());
    return v;
}

Veredicto sinCalificar(std::string motivo)
{
    Veredicto v;
    v.juicio = Juicio::error;
    v.notas.push_back(std::move(motivo));
    return v;
}

} // namespace corrector
