/*
 * Turns the strategy's next step for a session's matrix into a hint the student can type. The
 * matrix is converted to fractions, siguientePaso chooses the step, and the result carries either
 * that step with its text and reason, or only a state and the reason there is no step.
 */
#include "metas/pista.h"

#include "dialogue/operaciones.h"

#include <cstdint>

namespace {

// What the program's prompt for a constant takes: a numerator and a
// denominator of at most ENT_MAX, one less than its rationals hold.
bool cabeEnElPrograma(const Fraccion& c)
{
    constexpr std::int64_t mayor = 2147483646;
    // The denominator needs no lower bound: a Fraccion keeps it positive.
    return -mayor <= c.num && c.num <= mayor && c.den <= mayor;
}

std::string razonDe(const Siguiente& s)
{
    // The strategy counts rows and columns from 0, the student from 1.
    const std::string fila = std::to_string(s.fila + 1), columna = std::to_string(s.columna + 1);
    switch (s.motivo) {
    case Motivo::subePivote:
        return "para subir un pivote no nulo a la fila " + fila;
    case Motivo::subeUno:
        return "para subir un pivote 1 a la fila " + fila;
    case Motivo::hacePivoteUno:
        return "para hacer 1 el pivote de la columna " + columna;
    case Motivo::anulaBajo:
        return "para anular la entrada (" + fila + "," + columna + ") bajo el pivote";
    case Motivo::anulaSobre:
        return "para anular la entrada (" + fila + "," + columna + ") sobre el pivote";
    }
    return "";
}

std::string sinPaso(Siguiente::Estado estado)
{
    switch (estado) {
    case Siguiente::Estado::cumplida:
        return "la matriz ya cumple la meta";
    case Siguiente::Estado::inalcanzable:
        return "ninguna operación de filas lleva esta matriz a la meta";
    case Siguiente::Estado::desborda:
        return "el paso siguiente no cabe en los números del programa";
    case Siguiente::Estado::paso:
        break;
    }
    return "";
}

} // namespace

Tabla tablaDeMatriz(const Matriz& a)
{
    Tabla t(static_cast<std::size_t>(a.m));
    // Entries may be unreduced between operations; fraccion brings 2/2 to 1/1, so the strategy
    // sees a plain 1.
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j)
            t[static_cast<std::size_t>(i)].push_back(fraccion(a.en(i, j).num, a.en(i, j).den));
    return t;
}

Pista pistaPara(const Matriz& a, Meta meta, const Notacion& notacion)
{
    const Siguiente s = siguientePaso(tablaDeMatriz(a), meta);
    Pista p;
    // A step whose constant is too large becomes desborda here; the casts to int below rely on
    // this check.
    p.estado = s.estado == Siguiente::Estado::paso && !cabeEnElPrograma(s.paso.c) ? Siguiente::Estado::desborda : s.estado;
    if (p.estado != Siguiente::Estado::paso) {
        p.razon = sinPaso(p.estado);
        return p;
    }
    const Operacion& o = s.paso;
    // Multiplying uses one row, so j is 0; an exchange has no constant and gets 1/1.
    p.paso = {o.codigo, o.i + 1, o.codigo == CODIGO_MULTIPLICA ? 0 : o.j + 1,
              o.codigo == CODIGO_INTERCAMBIA ? rac{1, 1} : rac{static_cast<int>(o.c.num), static_cast<int>(o.c.den)}};
    p.texto = pasoEnTexto(p.paso, notacion);
    p.razon = razonDe(s);
    return p;
}
