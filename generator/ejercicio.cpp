/*
 * Generates a batch of exercises, each with its data file, its reference answers and the program's
 * transcript of them. For each variant a fresh generator, seeded from the batch seed and the
 * variant number, drives repeated tries: a candidate matrix is filtered, solved, checked for rank
 * and compared with the exercises already kept. The first that passes is turned into text and
 * replayed through the program; when the replay agrees, it joins the batch and the record that
 * later variants are compared against. A variant that fails ends the batch with an error.
 */
#include "generator/ejercicio.h"

#include "dialogue/operaciones.h"
#include "generator/azar.h"
#include "generator/construccion.h"
#include "generator/formas.h"
#include "metas/formas.h"

#include <algorithm>
#include <optional>

namespace generador {

namespace {

// matrices holds each kept exercise as written, identity included for an inverse; reducidas holds
// its reduced form, where two different systems with the same solutions coincide.
struct Vistos {
    std::vector<Tabla> matrices, reducidas;
};

// What a variant's reduced form must show: the rank asked for, and for a
// system the kind asked for.
bool rangosBien(const Pedido& p, const Tabla& reducida)
{
    const std::vector<int> pivotes = columnasPivote(reducida);
    const int todos = static_cast<int>(pivotes.size());
    const auto enA = [&](int c) { return c < p.columnas - 1; };
    const int deA = static_cast<int>(std::count_if(pivotes.begin(), pivotes.end(), enA));
    switch (p.tipo) {
    case Tipo::matriz:
        return todos == p.rango;
    case Tipo::inversa:
        // [A | I] has full rank whatever A is, so the position of the last pivot is what tells an
        // invertible A: for 3 rows it must be column 2.
        return todos == p.filas && pivotes.back() == p.filas - 1;
    case Tipo::sistemaDeterminado:
    case Tipo::sistemaIndeterminado:
        return deA == p.rango && todos == p.rango;
    case Tipo::sistemaIncompatible:
        // With 4 columns and rank 2, pivots 0, 1 and 3 pass: two among the unknowns, one on the
        // right-hand side.
        return deA == p.rango && todos == p.rango + 1;
    }
    return false;
}

// A matrix that looks like any other: at most a quarter of zeros, and no
// row that is one entry alone among zeros. Asked of the earlier tries only.
bool pocosCeros(const Enteros& a)
{
    std::size_t ceros = 0, total = 0;
    for (const auto& fila : a) {
        const auto enFila = static_cast<std::size_t>(std::count(fila.begin(), fila.end(), 0));
        if (fila.size() >= 3 && enFila + 1 == fila.size())
            return false;
        ceros += enFila;
        total += fila.size();
    }
    // Multiplied out to stay in integers: 12 entries may hold 3 zeros, but 4 give 16 > 12.
    return 4 * ceros <= total;
}

// A system whose solutions, read from its reduced form, must differ from
// one student to the next (an incompatible one has none to share).
bool tieneSolucion(Tipo tipo) { return tipo == Tipo::sistemaDeterminado || tipo == Tipo::sistemaIndeterminado; }

// The rank of the matrix written.
int rangoEscrito(const Pedido& p)
{
    return p.tipo == Tipo::sistemaIncompatible ? p.rango + 1 : p.rango;
}

struct Busqueda {
    const Pedido& p;
    const Vistos& vistos;
    bool repetidas = false; // whether some try failed only for repeating an earlier exercise

    // Later tries continue the same azar stream, so a rejected try still shapes the next. Tests on
    // the matrix alone come before the solving, and the repetition test comes last, so that
    // repetidas is set by a try that passed everything else.
    std::optional<Ejercicio> prueba(Azar& azar, int intento)
    {
        const auto enteros = candidata(p, azar, intento, INTENTOS);
        if (!enteros || (intento < INTENTOS / 2 && !pocosCeros(*enteros)))
            return std::nullopt;
        Tabla t = tablaDe(*enteros);
        if (p.tipo == Tipo::inversa)
            for (std::size_t i = 0; i < t.size(); ++i)
                for (std::size_t j = 0; j < t.size(); ++j)
                    t[i].push_back(entera(i == j ? 1 : 0));
        // A copied row only where the rank needs one, once the tries
        // without one have run out.
        const bool copiasPermitidas = intento >= INTENTOS / 2 && rangoEscrito(p) < p.filas;
        // A matrix that already meets the goal would need no steps.
        if (hayFilaNula(t) || hayColumnaNula(t) || (hayFilasRepetidas(t) && !copiasPermitidas) ||
            cumpleLaMeta(p.objetivo, t))
            return std::nullopt;
        auto solucion = resuelve(t, p.objetivo, p.cotas);
        if (!solucion || !cumpleLaMeta(p.objetivo, solucion->final))
            return std::nullopt;
        // Gauss-Jordan's solution already ends at the reduced form.
        const std::optional<Tabla> reducida = porGaussJordan(p.objetivo) ? solucion->final : reducidaDe(t);
        if (!reducida || !rangosBien(p, *reducida))
            return std::nullopt;
        const bool repetida = std::find(vistos.matrices.begin(), vistos.matrices.end(), t) != vistos.matrices.end() ||
                              (tieneSolucion(p.tipo) && std::find(vistos.reducidas.begin(), vistos.reducidas.end(),
                                                                  *reducida) != vistos.reducidas.end());
        if (repetida) {
            repetidas = true;
            return std::nullopt;
        }
        Ejercicio e;
        e.matriz = std::move(t);
        e.reducida = *reducida;
        e.solucion = std::move(*solucion);
        return e;
    }
};

// The replay by the program: status 0, and its last matrix the solution's.
std::string compruebaConElPrograma(const Ejercicio& e, const Programa& programa, std::string& transcripcion)
{
    const Programa::Sesion s = programa.sesion(e.archivo, e.datos, e.respuestas);
    transcripcion = s.transcripcion;
    if (s.estado != 0)
        return "la solución de referencia del ejercicio " + std::to_string(e.variante) +
               " no termina bien en opfilas (estado " + std::to_string(s.estado) + ")";
    // The leading newline makes the matrix start a line, and the menu after it must close the
    // transcript, so output beyond that fails the check.
    const std::string cola = "\n" + programa.matrizImpresa(e.solucion.final) + programa.menuImpreso();
    if (!s.transcripcion.ends_with(cola))
        return "opfilas no llega a la matriz de la solución de referencia del ejercicio " + std::to_string(e.variante);
    return "";
}

std::string noHayMatriz(const Pedido& p, bool repetidas, int variante)
{
    if (repetidas)
        return "no se encontraron " + std::to_string(p.cantidad) + " ejercicios distintos (solo " +
               std::to_string(variante - 1) + "): pida menos, una matriz mayor o cotas más holgadas";
    return "no se encontró una matriz que cumpla estas cotas: pruebe con --max-elemento, --max-numerador o "
           "--max-denominador mayores";
}

} // namespace

std::uint64_t semillaDeVariante(std::uint64_t semilla, int variante)
{
    // The multiplier is odd, so under one seed different variants give different states modulo
    // 2^64, and splitmix64 keeps them different.
    std::uint64_t estado = semilla + static_cast<std::uint64_t>(variante) * 0x632be59bd9b4e019;
    return splitmix64(estado);
}

std::string numeroDeVariante(int variante, int cantidad)
{
    const std::string numero = std::to_string(variante);
    const std::size_t ancho = std::max<std::size_t>(2, std::to_string(cantidad).size());
    // Variant 7 of 120 gives 007, and of 5 gives 07. The min keeps the unsigned subtraction from
    // wrapping when the number is wider than ancho.
    return std::string(ancho - std::min(ancho, numero.size()), '0') + numero;
}

std::string carpetaDelEjercicio(const Pedido& p, int variante)
{
    if (p.cantidad == 0)
        return "";
    const auto k = static_cast<std::size_t>(variante - 1);
    if (k < p.participantes.size())
        return "ejercicio-" + p.participantes[k].numero + "/";
    return "ejercicio-" + numeroDeVariante(variante, p.cantidad) + "/";
}

std::string nombreDeArchivo(std::uint64_t semilla, int variante, int cantidad)
{
    // No 0, 1, l or o: the name is read aloud and copied by hand.
    static const char letras[] = "abcdefghijkmnpqrstuvwxyz23456789";
    std::uint64_t estado = semilla ^ (static_cast<std::uint64_t>(variante) * 0xd1b54a32d192ed03);
    std::uint64_t h = splitmix64(estado);
    std::string marca;
    // Each of the 32 letters takes five bits of h, so the mark uses the low 15. Marks may
    // coincide; the variant number keeps names in a batch apart.
    for (int k = 0; k < 3; ++k, h >>= 5)
        marca += letras[h & 31];
    return "ej-" + numeroDeVariante(variante, cantidad) + "-" + marca + ".txt";
}

std::string datosDe(const Tabla& t)
{
    std::string s = std::to_string(filasDe(t)) + " " + std::to_string(columnasDe(t)) + "\n";
    for (const auto& fila : t) {
        for (std::size_t j = 0; j < fila.size(); ++j)
            s += (j == 0 ? "" : " ") + texto(fila[j]);
        s += "\n";
    }
    return s;
}

std::string respuestasDe(const std::string& archivo, const std::vector<Operacion>& pasos)
{
    std::string s = "0\n" + archivo + "\n";
    for (const Operacion& paso : pasos) {
        // Rows are counted from 1 in the answers. A step with i = 0, c = -1/2, j = 2 that is
        // neither exchange nor multiplication gives its code, 1, -1/2 and 3, one per line.
        s += std::to_string(paso.codigo) + "\n" + std::to_string(paso.i + 1) + "\n";
        if (paso.codigo != CODIGO_INTERCAMBIA)
            s += texto(paso.c) + "\n";
        if (paso.codigo != CODIGO_MULTIPLICA)
            s += std::to_string(paso.j + 1) + "\n";
    }
    return s + "0\n";
}

Generacion generaEjercicios(const Pedido& p, const Programa& programa)
{
    Generacion g;
    Vistos vistos;
    const int cuantos = std::max(p.cantidad, 1);
    for (int v = 1; v <= cuantos; ++v) {
        // Seeded anew, so the number of tries one variant took does not shift the draws of the
        // next.
        Azar azar(semillaDeVariante(p.semilla, v));
        Busqueda busqueda{p, vistos};
        std::optional<Ejercicio> e;
        int intento = 0;
        // intento ends as the number of tries made: success at the first leaves 1.
        while (intento < INTENTOS && !e)
            e = busqueda.prueba(azar, intento++);
        if (!e) {
            g.error = noHayMatriz(p, busqueda.repetidas, v);
            g.estado = 2;
            return g;
        }
        e->variante = v;
        e->intentos = intento;
        // archivo comes first because the answers quote it, and the replay needs all three texts.
        e->archivo = nombreDeArchivo(p.semilla, v, p.cantidad);
        e->datos = datosDe(e->matriz);
        e->respuestas = respuestasDe(e->archivo, e->solucion.pasos);
        g.error = compruebaConElPrograma(*e, programa, e->esperado);
        if (!g.error.empty()) {
            g.estado = 1;
            return g;
        }
        // Copied before e is moved into the batch, and recorded once the replay has agreed.
        vistos.matrices.push_back(e->matriz);
        vistos.reducidas.push_back(e->reducida);
        g.ejercicios.push_back(std::move(*e));
    }
    return g;
}

} // namespace generador
