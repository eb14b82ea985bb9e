/*
 * Turns what a session's dialogue tells into plain records, then folds those records into steps.
 * Anotador appends one Suceso for each call, copying any matrix it is handed, and historiaDe
 * replays the finished list in order into a Historia, from which actual picks the current matrix.
 * The fold depends on that order: a termina completes the step opened by the latest pide.
 */
#include "runner/registro.h"

#include <algorithm>

bool Matriz::operator==(const Matriz& otra) const
{
    // The dimensions go first because std::equal takes its length from this matrix alone. Entries
    // compare as written, so 1/2 and 2/4 would differ.
    return m == otra.m && n == otra.n && std::equal(entradas.begin(), entradas.end(), otra.entradas.begin(), mismaEntrada);
}

Matriz copiaDe(Matr A, int m, int n)
{
    Matriz copia{m, n};
    copia.entradas.reserve(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            copia.entradas.push_back(A[i][j]);
    return copia;
}

void Anotador::inicio(Origen origen, const char* archivo, Matr A, int m, int n)
{
    Suceso s;
    s.tipo = Suceso::Tipo::inicio;
    s.origen = origen;
    s.archivo = archivo;
    s.matriz = copiaDe(A, m, n);
    sucesos.push_back(std::move(s));
}

void Anotador::pide(const Paso& paso)
{
    Suceso s;
    s.tipo = Suceso::Tipo::pide;
    s.paso = paso;
    sucesos.push_back(std::move(s));
}

void Anotador::termina(Efecto efecto, Matr A, int m, int n)
{
    Suceso s;
    s.tipo = Suceso::Tipo::termina;
    s.efecto = efecto;
    s.matriz = copiaDe(A, m, n);
    sucesos.push_back(std::move(s));
}

void Anotador::rechaza(Pregunta pregunta)
{
    Suceso s;
    s.tipo = Suceso::Tipo::rechaza;
    s.pregunta = pregunta;
    sucesos.push_back(std::move(s));
}

void Anotador::fin(Fin como, int estado)
{
    Suceso s;
    s.tipo = Suceso::Tipo::fin;
    s.fin = como;
    s.estado = estado;
    sucesos.push_back(std::move(s));
}

// Walks back past steps left undone. The reference points into this Historia, so it lasts no
// longer than the steps do.
const Matriz& Historia::actual() const
{
    for (auto e = etapas.rbegin(); e != etapas.rend(); ++e)
        if (e->hecha)
            return e->despues;
    return inicial;
}

Historia historiaDe(const std::vector<Suceso>& sucesos)
{
    Historia h;
    // Refusals are told before the pide they led up to, so they wait here for it. With rechaza,
    // rechaza, pide, rechaza, the step gets 2 and the session 3.
    int rechazosPendientes = 0;
    for (const Suceso& s : sucesos) {
        switch (s.tipo) {
        case Suceso::Tipo::inicio:
            h.empezada = true;
            h.origen = s.origen;
            h.archivo = s.archivo;
            h.inicial = s.matriz;
            break;
        case Suceso::Tipo::pide:
            h.etapas.push_back(Etapa{s.paso, false, Efecto::hecho, {}, 0});
            h.etapas.back().rechazos = rechazosPendientes;
            rechazosPendientes = 0;
            break;
        case Suceso::Tipo::termina:
            if (!h.etapas.empty()) {
                Etapa& e = h.etapas.back();
                e.hecha = true;
                e.efecto = s.efecto;
                e.despues = s.matriz;
            }
            break;
        case Suceso::Tipo::rechaza:
            ++h.rechazos;
            ++rechazosPendientes;
            break;
        case Suceso::Tipo::fin:
            h.terminada = true;
            h.fin = s.fin;
            h.estado = s.estado;
            break;
        }
    }
    return h;
}
