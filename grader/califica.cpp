/*
 * Turns a followed session into a verdict. califica replays a history into a Seguimiento and hands
 * it to calificaSeguida, which also takes a session followed as it ran; both ajena functions stop
 * once the steps are counted. The counts come first, then the start is compared with the
 * exercise's, and only a matching start has its end and its path judged. Those two judgments
 * gather reasons and remarks in one Juicios, and the session is correct just when no reason was
 * gathered.
 */
#include "grader/califica.h"

#include "notation/notacion.h"

namespace corrector {

namespace {

std::string dimensiones(const Matriz& a) { return std::to_string(a.m) + "×" + std::to_string(a.n); }

// Where a start typed or read differs from the exercise's.
std::string otraMatriz(const Matriz& a, const Matriz& ejercicio)
{
    // Sizes go first, so that the loops below can index both matrices with the same bounds: 2×3
    // against 3×3 is told as "otra matriz: 2×3, no 3×3".
    if (a.m != ejercicio.m || a.n != ejercicio.n)
        return "otra matriz: " + dimensiones(a) + ", no " + dimensiones(ejercicio);
    // Row by row, and the first difference is the one named, counted from 1: i = 0, j = 2 is told
    // as (1,3).
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            if (!mismaEntrada(a.en(i, j), ejercicio.en(i, j)))
                return "otra matriz: la entrada (" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ") es " +
                       racEnTexto(a.en(i, j)) + ", no " + racEnTexto(ejercicio.en(i, j));
    // The caller compares whole matrices with ==, the loop compares entries with mismaEntrada;
    // where the loop finds nothing to name, the bare reason is left.
    return "otra matriz";
}

std::string enElPaso(int k) { return "en el paso " + std::to_string(k); }

// Both steps are dereferenced unchecked, so the caller must have seen that they hold values. With
// metaEn 0 and perdidaEn 3: "alcanzado al empezar y perdido en el paso 3".
std::string perdida(const Seguimiento::Camino& c)
{
    const std::string alcanzado = *c.metaEn == 0 ? "alcanzado al empezar" : "alcanzado " + enElPaso(*c.metaEn);
    return alcanzado + " y perdido " + enElPaso(*c.perdidaEn);
}

// What makes a session incorrect, and what is only worth saying.
struct Juicios {
    std::vector<std::string> motivos, notas;
};

void juzgaElFin(const Seguimiento& s, bool acabaEnElMenu, const Opciones& opciones, Juicios& j)
{
    // The step that a cut session stopped at, else the last one; only the overflow and memory
    // reasons name it.
    const int ultimo = s.cortadoEn().value_or(s.etapas());
    switch (s.fin()) {
    case Fin::desbordamiento:
        j.motivos.push_back("desbordamiento " + enElPaso(ultimo));
        break;
    case Fin::sinMemoria:
        j.motivos.push_back("sin memoria " + enElPaso(ultimo));
        break;
    case Fin::finDeEntrada:
        // Answers that run out within a step are a reason whatever the options; at the menu only
        // code 0 is lacking, which estricto turns from a remark into a reason.
        if (!acabaEnElMenu)
            j.motivos.push_back("las respuestas se acaban a mitad de una operación");
        else
            (opciones.estricto ? j.motivos : j.notas).push_back("sin código 0");
        break;
    default: // codes 0, 100 and 200
        break;
    }
}

void juzgaElCamino(const Seguimiento& s, const Seguimiento::Camino& r, const Opciones& opciones, const Matriz* reducida,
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
    // The limit itself is allowed: with maxPasos 5, five steps pass and six do not.
    if (opciones.maxPasos && s.pasos() > *opciones.maxPasos)
        j.motivos.push_back(std::to_string(s.pasos()) + " pasos, más que el límite de " + std::to_string(*opciones.maxPasos));
    // What decides is the judged matrix: a goal lost and met again leaves falta empty and gives no
    // reason. When it does fail, having met the goal and lost it is told instead of what is
    // missing.
    if (std::string falta = faltaParaMeta(opciones.meta, r.juzgada, reducida); !falta.empty())
        j.motivos.push_back(r.perdidaEn && r.metaEn ? perdida(r) : std::move(falta));
    if (s.origen() == Origen::teclado)
        j.notas.push_back("matriz tecleada");
}

// Points into ejercicio, which must outlive the pointer; null when the exercise has no reduced
// form.
const Matriz* reducidaDe(const Ejercicio& ejercicio) { return ejercicio.reducida ? &*ejercicio.reducida : nullptr; }

// The counts and the steps, taken from the session followed.
Veredicto contado(Seguimiento& s)
{
    Veredicto v;
    // Incorrect until judged: the early returns of calificaSeguida and both ajena functions keep
    // this value.
    v.juicio = Juicio::incorrecto;
    v.repetida = true;
    v.pasos = s.pasos();
    v.deshaceres = s.deshaceres();
    v.rechazos = s.rechazos();
    v.operaciones = s.sueltaOperaciones();
    return v;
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
    return ajenaSeguida(seguimientoDe(repeticion.historia), std::move(motivo));
}

Veredicto ajenaSeguida(Seguimiento&& seguida, std::string motivo)
{
    Veredicto v = contado(seguida);
    v.notas.push_back(std::move(motivo));
    return v;
}

Veredicto califica(const Repeticion& repeticion, const Ejercicio& ejercicio, const Opciones& opciones)
{
    const Historia& h = repeticion.historia;
    // The goal is followed only from the exercise's own start. For another start calificaSeguida
    // returns at the matrix comparison, before it asks for a path.
    const bool suya = h.empezada && h.inicial == ejercicio.inicial;
    Veredicto v = calificaSeguida(seguimientoDe(h, suya ? std::optional<Meta>(opciones.meta) : std::nullopt, reducidaDe(ejercicio)),
                                  repeticion.acabaEnElMenu, ejercicio, opciones);
    // Added after the judging, so this note comes last and cannot change the verdict.
    if (h.empezada && h.origen == Origen::archivo)
        if (std::string nota = notaDelNombre(h.archivo, ejercicio); !nota.empty())
            v.notas.push_back(std::move(nota));
    return v;
}

Veredicto calificaSeguida(Seguimiento&& seguida, bool acabaEnElMenu, const Ejercicio& ejercicio, const Opciones& opciones)
{
    const Seguimiento& s = seguida;
    // Counted before any check, so that a session turned away below still shows its steps.
    Veredicto v = contado(seguida);
    if (!s.empezada()) {
        v.notas.push_back("la sesión terminó antes de completar la matriz");
        return v;
    }
    // The path is replayed from here by the program itself, with row
    // operations alone unless a shortcut is seen: every matrix on it is
    // row-equivalent to this one.
    if (!(s.inicial() == ejercicio.inicial)) {
        v.notas.push_back(otraMatriz(s.inicial(), ejercicio.inicial));
        return v;
    }
    // This drops the counts already taken: the result is an error with repetida false, not an
    // incorrect session.
    if (!s.camino())
        return sinCalificar("la sesión no se siguió hasta la meta");
    const Seguimiento::Camino& r = *s.camino();
    const Matriz* reducida = reducidaDe(ejercicio);
    v.metaEn = r.metaEn;
    v.logradas = columnasLogradas(opciones.meta, r.juzgada, reducida);
    v.columnas = r.juzgada.n;

    Juicios j;
    juzgaElFin(s, acabaEnElMenu, opciones, j);
    juzgaElCamino(s, r, opciones, reducida, j);
    // Decided before the reasons are moved out, since the test reads whether motivos is empty.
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
