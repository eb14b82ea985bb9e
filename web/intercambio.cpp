/*
 * Turns gradings and exercise matrices into a flat run of bytes and back. Everything comes down to
 * ints in memory order and texts preceded by their length, with no tags or field names. The calls
 * of Desempaque must therefore mirror those of Empaque one for one, and a field added on one side
 * needs its twin at the same place on the other. Desempaque keeps a reference to the bytes, so the
 * string must outlive it.
 */
#include "web/intercambio.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace corrector;

namespace {

// Writes two ints even for an absent value (0, 0), so that the reader advances equally far in both
// cases.
void opcional(Empaque& e, const std::optional<int>& valor)
{
    e.entero(valor.has_value());
    e.entero(valor.value_or(0));
}

std::optional<int> opcional(Desempaque& d)
{
    const bool hay = d.entero() != 0;
    const int valor = d.entero();
    return hay ? std::optional<int>(valor) : std::nullopt;
}

void textos(Empaque& e, const std::vector<std::string>& lista)
{
    e.entero(static_cast<int>(lista.size()));
    for (const std::string& t : lista)
        e.texto(t);
}

std::vector<std::string> textos(Desempaque& d)
{
    const std::size_t cuantos = static_cast<std::size_t>(std::max(d.entero(), 0));
    // A text takes at least the int of its length, so the bytes left limit how many can follow: a
    // count of 1000 with 12 bytes left makes a list of 3, not a huge allocation.
    std::vector<std::string> lista(std::min(cuantos, d.restantes() / sizeof(int)));
    for (std::string& t : lista)
        t = d.texto();
    return lista;
}

} // namespace

void Empaque::entero(int valor)
{
    char cuatro[sizeof valor];
    std::memcpy(cuatro, &valor, sizeof valor);
    bytes_.append(cuatro, sizeof cuatro);
}

void Empaque::texto(const std::string& valor)
{
    entero(static_cast<int>(valor.size()));
    bytes_ += valor;
}

void Empaque::matriz(const Matriz& valor)
{
    entero(valor.m);
    entero(valor.n);
    // The number of entries is not written; the reader works it out as m * n, so entradas must
    // hold exactly that many.
    for (const rac& r : valor.entradas) {
        entero(r.num);
        entero(r.den);
    }
}

void Empaque::corregido(const Corregido& valor)
{
    texto(valor.archivo);
    texto(valor.alumno);
    texto(valor.participante);
    const Veredicto& v = valor.veredicto;
    entero(static_cast<int>(v.juicio));
    entero(v.repetida);
    entero(v.pasos);
    entero(v.deshaceres);
    entero(v.rechazos);
    opcional(*this, v.metaEn);
    opcional(*this, v.logradas);
    entero(v.columnas);
    textos(*this, v.notas);
    textos(*this, v.operaciones);
    texto(valor.ejercicio);
}

void Empaque::ejercicio(const Ejercicio& valor)
{
    matriz(valor.inicial);
    entero(valor.reducida.has_value());
    matriz(valor.reducida.value_or(Matriz{}));
}

int Desempaque::entero()
{
    int valor = 0;
    // A tail shorter than an int reads as 0 and is used up: with 3 bytes left, the position moves
    // to the end.
    if (bytes_.size() - posicion_ >= sizeof valor)
        std::memcpy(&valor, bytes_.data() + posicion_, sizeof valor);
    posicion_ = std::min(bytes_.size(), posicion_ + sizeof valor);
    return valor;
}

std::string Desempaque::texto()
{
    const std::size_t largo = std::min(static_cast<std::size_t>(std::max(entero(), 0)), bytes_.size() - posicion_);
    std::string valor = bytes_.substr(posicion_, largo);
    posicion_ += largo;
    return valor;
}

Matriz Desempaque::matriz()
{
    Matriz valor;
    valor.m = entero();
    valor.n = entero();
    const std::size_t entradas = static_cast<std::size_t>(std::max(valor.m, 0)) * static_cast<std::size_t>(std::max(valor.n, 0));
    // Stops when the bytes run out, so damaged dimensions do not add entries without end; m and n
    // stay as read.
    for (std::size_t k = 0; k < entradas && quedan(); ++k) {
        const int num = entero();
        valor.entradas.push_back({num, entero()});
    }
    return valor;
}

Corregido Desempaque::corregido()
{
    Corregido valor;
    valor.archivo = texto();
    valor.alumno = texto();
    valor.participante = texto();
    Veredicto& v = valor.veredicto;
    v.juicio = static_cast<Juicio>(entero());
    v.repetida = entero() != 0;
    v.pasos = entero();
    v.deshaceres = entero();
    v.rechazos = entero();
    v.metaEn = opcional(*this);
    v.logradas = opcional(*this);
    v.columnas = entero();
    v.notas = textos(*this);
    v.operaciones = textos(*this);
    valor.ejercicio = texto();
    return valor;
}

Ejercicio Desempaque::ejercicio(std::string nombre, std::string datos)
{
    Ejercicio valor{std::move(nombre), std::move(datos), matriz(), std::nullopt};
    const bool hayReducida = entero() != 0;
    // The second matrix is read even when the flag says there is none, because Empaque writes an
    // empty one in its place and the position must pass it.
    if (Matriz reducida = matriz(); hayReducida)
        valor.reducida = std::move(reducida);
    return valor;
}
