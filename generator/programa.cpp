/*
 * Answers what the generator asks by running the program's own routines in this process, with
 * input served from memory and output caught in strings. The constructor sets the limit the
 * printer needs and records the menu once, so matrizImpresa and menuImpreso depend on it having
 * run. Sessions go another way, through the runner, which returns the transcript and the exit
 * state together.
 */
#include "generator/programa.h"

#include "dialogue/operaciones.h"
#include "display/pantalla.h"
#include "input/lineas.h"
#include "rational/entero.h"
#include "runner/ejecutor.h"
#include "services/plataforma.h"

#include <cstdio>
#include <cstdlib>

namespace generador {

namespace {

// The one door to the runner's sessions: the transcript of respuestas typed
// into a whole session that finds archivo, holding bytes, where it looks.
std::string transcripcion(const std::string& archivo, const std::string& bytes, const std::string& respuestas,
                          int& estado)
{
    Peticion peticion;
    peticion.respuestas = respuestas;
    // Only the exact name archivo finds the data; any other gets nullopt. The captures are
    // references, good only during this call.
    peticion.sirve = [&](const std::string& nombre) {
        return nombre == archivo ? std::optional<std::string>(bytes) : std::nullopt;
    };
    Ejecucion hecha = ejecutaAnotando(peticion);
    estado = hecha.estado;
    return std::move(hecha.salida);
}

// Narrows without a check, so the entries of a matrix to be printed must already fit an int.
int entero(std::int64_t v) { return static_cast<int>(v); }

} // namespace

ProgramaEnMemoria::ProgramaEnMemoria()
{
    // The printer reads the limit, as every run does first.
    fijaEntMax();
    static const std::string cero = "0\n";
    std::FILE* entrada = leeDeMemoria(cero);
    if (entrada == nullptr)
        std::abort();
    fijaEntrada(entrada);
    ejecutaCapturando([] { menu1(); }, menu);
    // The input is detached before the stream is closed, so that it is not left pointing at a
    // closed one.
    fijaEntrada(nullptr);
    std::fclose(entrada);
}

Programa::Sesion ProgramaEnMemoria::sesion(const std::string& archivo, const std::string& datos,
                                           const std::string& respuestas) const
{
    Sesion s;
    s.transcripcion = transcripcion(archivo, datos, respuestas, s.estado);
    return s;
}

std::string ProgramaEnMemoria::matrizImpresa(const Tabla& t) const
{
    std::string salida;
    ejecutaCapturando(
        [&] {
            const int m = filasDe(t), n = columnasDe(t);
            Matr A = creaMatr(m, n);
            if (A == nullptr)
                faltaMemoria();
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < n; ++j) {
                    const Fraccion& x = t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    A[i][j] = {entero(x.num), entero(x.den)};
                }
            escrMatr(A, m, n);
        },
        salida);
    return salida;
}

std::string ProgramaEnMemoria::menuImpreso() const { return menu; }

} // namespace generador
