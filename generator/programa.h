#pragma once

#include "generator/ejercicio.h"

namespace generador {

// The real program, run in memory by the runner of sessions.
class ProgramaEnMemoria : public Programa {
public:
    ProgramaEnMemoria();
    Sesion sesion(const std::string& archivo, const std::string& datos, const std::string& respuestas) const override;
    std::string matrizImpresa(const Tabla& t) const override;
    std::string menuImpreso() const override;

private:
    std::string menu; // the same bytes every time: printed once
};

} // namespace generador
