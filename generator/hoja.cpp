#include "generator/hoja.h"

#include "campus/hoja.h"
#include "services/plataforma.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace generador {

namespace {

// A sheet is a few hundred bytes a participant: this is far beyond any class.
constexpr std::size_t TAMANO_MAXIMO_HOJA = std::size_t{64} * 1024 * 1024;

struct Cierra {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file's bytes, or a message.
std::string leeEntero(const std::string& ruta, std::string& bytes)
{
    errno = 0;
    const std::unique_ptr<std::FILE, Cierra> f(abreEnUtf8(ruta.c_str(), "rb"));
    if (!f)
        return std::string("no se puede leer: ") + (errno != 0 ? std::strerror(errno) : "no se puede abrir");
    char bloque[1 << 16];
    std::size_t leidos = 0;
    while ((leidos = std::fread(bloque, 1, sizeof bloque, f.get())) > 0) {
        bytes.append(bloque, leidos);
        if (bytes.size() > TAMANO_MAXIMO_HOJA)
            return "pasa de 64 MiB: no es una hoja de calificaciones";
    }
    if (std::ferror(f.get()))
        return std::string("no se puede leer: ") + std::strerror(errno);
    return "";
}

} // namespace

ParticipantesDeHoja participantesDeHoja(std::string_view bytes)
{
    const campus::LecturaDeHoja l = campus::leeHoja(bytes, "");
    ParticipantesDeHoja p;
    // A sheet for grading by a scale, or a Canvas export of several
    // assignments, still names its participants; only bytes that are no
    // sheet at all name none.
    if (l.hoja.registros.empty()) {
        p.error = l.error;
        return p;
    }
    for (const campus::Participante& x : campus::participantesDe(l.hoja))
        p.participantes.push_back({x.numero, x.nombre});
    return p;
}

std::string leeLaHoja(Pedido& p)
{
    const std::string nombre = "la hoja " + entreComillas(p.hoja);
    std::string bytes;
    if (const std::string no = leeEntero(p.hoja, bytes); !no.empty())
        return nombre + " " + no;
    ParticipantesDeHoja leida = participantesDeHoja(bytes);
    if (!leida.error.empty())
        return nombre + ": " + leida.error;
    if (const std::string no = poneParticipantes(p, std::move(leida.participantes)); !no.empty())
        return nombre + " " + no;
    return "";
}

} // namespace generador
