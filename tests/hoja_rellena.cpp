// A sheet filled as the tests ask, for campus.py to read back with Python's
// csv module: hoja_rellena HOJA COLUMNA [NUMERO LOGRADAS/TOTAL|- COMENTARIO|-]...
// The filled sheet on standard output; an error on standard error, status 2.
#include "campus/hoja.h"
#include "campus/relleno.h"
#include "services/salida.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::optional<campus::Calificacion::Parte> parteDe(const std::string& texto)
{
    const std::size_t barra = texto.find('/');
    if (barra == std::string::npos)
        return std::nullopt;
    return campus::Calificacion::Parte{std::stoi(texto.substr(0, barra)), std::stoi(texto.substr(barra + 1))};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (argc - 3) % 3 != 0) {
        std::fputs("uso: hoja_rellena HOJA COLUMNA [NUMERO PARTE COMENTARIO]...\n", stderr);
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << f.rdbuf();
    const campus::LecturaDeHoja l = campus::leeHoja(bytes.str(), argv[2]);
    if (!l.error.empty()) {
        std::fprintf(stderr, "hoja_rellena: %s\n", l.error.c_str());
        return 2;
    }
    std::vector<campus::Calificacion> calificaciones;
    for (int k = 3; k < argc; k += 3)
        for (const campus::Participante& p : campus::participantesDe(l.hoja))
            if (p.numero == argv[k])
                calificaciones.push_back({p.registro, parteDe(argv[k + 1]),
                                          std::string(argv[k + 2]) == "-" ? std::nullopt
                                                                          : std::optional<std::string>(argv[k + 2])});
    const std::string rellena = campus::hojaRellena(l.hoja, calificaciones);
    escribeBytes(rellena.data(), rellena.size());
    return cierraSalida() == 0 ? 0 : 2;
}
