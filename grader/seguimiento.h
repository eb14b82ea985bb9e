#pragma once

#include "metas/formas.h"
#include "runner/registro.h"

#include <optional>
#include <string>
#include <vector>

namespace corrector {

// A session followed step by step as its dialogue tells it, keeping only
// what judging needs: its start, the matrix it judges, where the goal was
// first met and last lost, a shortcut, its counts and the name of each step.
// Not the matrices on its way: a file of a hundred thousand row swaps is
// graded in the memory of a few matrices.
class Seguimiento {
public:
    // Steps are numbered as the session asked them at the menu, from 1.
    struct Camino {
        Matriz juzgada;              // the last matrix the student made
        bool cumple = false;         // it meets the goal
        std::optional<int> metaEn;
        std::optional<int> perdidaEn; // the last step that left the goal
        std::optional<int> atajoEn;   // a code 100 or 200 that did the work
        int codigoAtajo = 0;
        int comproboCon = 0;          // a code 100 or 200 typed once the goal was met
    };

    void empieza(Origen origen, Matriz inicial);
    // The path is judged against the goal from the start on; called at once
    // after empieza, when that start is the exercise's.
    void juzga(Meta meta, const Matriz* reducida);
    void pide(const Paso& paso);
    void termina(Efecto efecto, Matriz despues);
    void rechaza() { ++rechazos_; }
    void acaba(Fin fin);
    // Without an end told, what is still asked is cut short.
    void cierra() { cierraPendiente(); }

    bool empezada() const { return empezada_; }
    Origen origen() const { return origen_; }
    const Matriz& inicial() const { return inicial_; }
    bool terminada() const { return terminada_; }
    Fin fin() const { return fin_; }
    int etapas() const { return etapas_; }
    std::optional<int> cortadoEn() const { return cortadoEn_; } // a step the end of the run cut short
    int pasos() const { return pasos_; }                        // row operations carried out, undone ones too
    int deshaceres() const { return deshaceres_; }
    int rechazos() const { return rechazos_; }
    // Each step's name, given away: the verdict keeps them.
    std::vector<std::string> sueltaOperaciones() { return std::move(operaciones_); }
    bool juzgando() const { return camino_.has_value(); }
    // Judged against the goal: nothing when juzga was not called.
    const std::optional<Camino>& camino() const { return camino_; }

private:
    void cierraPendiente();

    bool empezada_ = false;
    Origen origen_ = Origen::teclado;
    Matriz inicial_;
    bool terminada_ = false;
    Fin fin_ = Fin::finDeEntrada;
    int etapas_ = 0;
    std::optional<Paso> pendiente_; // asked, not yet done
    std::optional<int> cortadoEn_;
    int pasos_ = 0, deshaceres_ = 0, rechazos_ = 0;
    std::vector<std::string> operaciones_;
    Meta meta_ = Meta::reducida;
    const Matriz* reducida_ = nullptr;
    std::optional<Camino> camino_;
};

// A session kept whole, followed the same way.
Seguimiento seguimientoDe(const Historia& historia, std::optional<Meta> meta = std::nullopt, const Matriz* reducida = nullptr);

} // namespace corrector
