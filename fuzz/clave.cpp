// A class's key read from arbitrary bytes: no crash; what it accepts names
// every exercise by a file's name alone, each once; and what it accepts,
// written again by the key's own writer, reads back the same.
#include "metas/clave.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

void exige(bool cierto)
{
    if (!cierto)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* datos, std::size_t tam)
{
    const Clave clave = leeClave(std::string_view(reinterpret_cast<const char*>(datos), tam));
    if (!clave.error.empty())
        return 0;
    exige(!clave.archivos.empty());
    std::vector<EjercicioDeClave> escrita;
    exige(clave.participantes.size() == clave.archivos.size() && clave.nombres.size() == clave.archivos.size());
    for (std::size_t k = 0; k < clave.archivos.size(); ++k) {
        const std::string& archivo = clave.archivos[k];
        exige(esNombreSolo(archivo));
        exige(std::count(clave.archivos.begin(), clave.archivos.end(), archivo) == 1);
        escrita.push_back({static_cast<int>(k) + 1, archivo, 7, 2, clave.meta.value_or(Meta::reducida), "1 2; 3 4",
                           clave.participantes[k], clave.nombres[k]});
    }
    const Clave otra = leeClave(claveEnCsv(escrita));
    exige(otra.error.empty());
    exige(otra.archivos == clave.archivos);
    // A name without its participant is no owner: the writer leaves both out.
    const bool conDueno = std::any_of(clave.participantes.begin(), clave.participantes.end(),
                                      [](const std::string& p) { return !p.empty(); });
    exige(otra.participantes == clave.participantes);
    exige(!conDueno || otra.nombres == clave.nombres);
    exige(otra.meta == clave.meta.value_or(Meta::reducida));
    return 0;
}
