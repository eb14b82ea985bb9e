// The replays the page asks for, each as its companion command does it: the
// worked solution of the answers downloaded (opfilas-solucion), and the
// grading of answers files against an exercise or a class (opfilas-corrige),
// whose steps take a run each: a class's key read, the exercise (or each of
// the class's) read and reduced, each file's answers
// with a 0 after them (do they run out at the menu?), each file graded, and
// the table of them all, or a platform's sheet filled. And the answers
// file the page replays, read as the commands read theirs.
#include "web/encargo.h"

#include "campus/hoja.h"
#include "campus/html.h"
#include "grader/califica.h"
#include "grader/csv.h"
#include "grader/duenos.h"
#include "grader/ejercicio.h"
#include "grader/enclase.h"
#include "grader/hoja.h"
#include "grader/procedencia.h"
#include "grader/reparto.h"
#include "grader/tabla.h"
#include "runner/respuestas.h"
#include "solution/avisos.h"
#include "solution/solucion.h"
#include "web/intercambio.h"
#include "web/repeticion.h"
#include "web/tutor.h"

#include <optional>

using namespace corrector;

namespace {

std::string datos;
// A class's exercises, when the page gives one, and what its session typed.
std::vector<Ejercicio> laClase;
Tecleado tecleado;

void sirveLaClaseOLosDatos()
{
    if (laClase.empty())
        sirveSiempre(&datos);
    else
        sirveCon([](const std::string& nombre) { return sirveEnClase(laClase, nombre, tecleado); });
}

int escribeSolucion()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty()) {
        entrega("error", "las respuestas no se pueden reproducir: " + respuestas.error);
        return 0;
    }
    const std::string formato = datoDelEncargo("formato");
    repite(respuestas.texto, [formato](const Historia& h) {
        if (!h.empezada)
            entrega("error", solucion::SIN_MATRIZ);
        else if (formato == "markdown")
            entrega("solucion", solucion::solucionEnMarkdown(h));
        else if (formato == "html")
            entrega("solucion", solucion::solucionEnHtml(h));
        else
            entrega("solucion", solucion::solucionEnLatex(h));
    });
}

Meta metaPedida() { return metaDeNombre(datoDelEncargo("meta")).value_or(Meta::reducida); }

// The sheet given, read; none when none was given.
std::optional<campus::LecturaDeHoja> hojaDada()
{
    if (datoDelEncargo("conHoja") != "1")
        return std::nullopt;
    const std::string columna = datoDelEncargo("columna");
    campus::LecturaDeHoja leida = campus::leeHoja(datoDelEncargo("hoja"), columna);
    if (leida.error.empty())
        leida.error = columnaSobrante(leida.hoja, columna, "«Columna de la tarea»", "la hoja");
    return leida;
}

// The class the page passes from run to run: each exercise's data file and
// whose it is (clase), and the matrices of those read (matrices).
std::vector<Ejercicio> claseDada(Duenos* duenos = nullptr)
{
    const std::string bytes = datoDelEncargo("clase"), leidas = datoDelEncargo("matrices");
    Desempaque clase(bytes), matrices(leidas);
    std::vector<Ejercicio> ejercicios;
    while (clase.quedan()) {
        const std::string rotulo = clase.texto(), nombre = clase.texto(), archivo = clase.texto();
        const Dueno dueno{clase.texto(), clase.texto()};
        ejercicios.push_back(matrices.ejercicio(nombre, archivo));
        ejercicios.back().rotulo = rotulo;
        if (duenos != nullptr && !dueno.participante.empty())
            (*duenos)[rotulo] = dueno;
    }
    return ejercicios;
}

// A class's key and the files of its exercises' docente/ folders, as the
// page found them in the folder picked: archivos of them, each its
// exercise's folder, its name and its bytes.
int leeLaClase()
{
    if (const std::optional<campus::LecturaDeHoja> hoja = hojaDada(); hoja && !hoja->error.empty()) {
        entrega("errorHoja", hoja->error);
        return 0;
    }
    const auto dato = [](const char* clave, int k) { return datoDelEncargo((clave + std::to_string(k)).c_str()); };
    const int archivos = std::atoi(datoDelEncargo("archivos").c_str());
    const BuscaDatos busca = [&](const std::string& nombre) -> std::optional<DatosHallados> {
        for (int k = 0; k < archivos; ++k)
            if (dato("nombre", k) == nombre)
                return DatosHallados{dato("carpeta", k), dato("bytes", k), ""};
        return std::nullopt;
    };
    const Clase leida = claseDeClave(datoDelEncargo("clave"), datoDelEncargo("rutaClave"), datoDelEncargo("carpeta"), busca);
    if (!leida.error.empty()) {
        entrega("error", leida.error);
        return 0;
    }
    Empaque empaque;
    for (const DatosDeEjercicio& d : leida.ejercicios)
        for (const std::string* t : {&d.rotulo, &d.nombre, &d.bytes, &d.participante, &d.nombreDelParticipante})
            empaque.texto(*t);
    entrega("clase", empaque.bytes());
    entrega("cuantos", std::to_string(leida.ejercicios.size()));
    return 0;
}

// The exercise read and reduced: the one data file given, or a class's
// exercise (indice), as the command reads each.
int ejercicio()
{
    // A sheet that cannot be filled stops the grading before it starts, as in the command.
    if (const std::optional<campus::LecturaDeHoja> hoja = hojaDada(); hoja && !hoja->error.empty()) {
        entrega("errorHoja", hoja->error);
        return 0;
    }
    const std::size_t k = static_cast<std::size_t>(std::atoi(datoDelEncargo("indice").c_str()));
    const bool enClase = k < laClase.size();
    const std::string nombre = enClase ? laClase[k].nombre : datoDelEncargo("nombre");
    const std::string rotulo = enClase ? laClase[k].rotulo : "";
    if (enClase)
        datos = laClase[k].datos;
    const Meta meta = metaPedida();
    sirveSiempre(&datos);
    repite(RESPUESTAS_DEL_EJERCICIO, [nombre, rotulo, enClase, meta](const Historia& h) {
        std::optional<Ejercicio> e = ejercicioDeSesion(nombre, datos, h);
        if (!e) {
            entrega("error", enClase ? noEsDatosDeClase(rotulo, nombre) : noEsEjercicio(nombre, datos));
            return;
        }
        e->rotulo = rotulo;
        if (const std::string inalcanzable = metaInalcanzableDicha(*e, meta, enClase); !inalcanzable.empty()) {
            entrega("error", inalcanzable);
            return;
        }
        Empaque empaque;
        empaque.ejercicio(*e);
        entrega("ejercicio", empaque.bytes());
    });
}

int acabaEnElMenu()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    if (!respuestas.error.empty())
        return 0;
    sirveLaClaseOLosDatos();
    repite(conCeroDetras(respuestas.texto), [](const Historia& h) { entrega("menu", h.fin == Fin::codigo0 ? "1" : "0"); });
}

// A session of a class, graded on the exercise it finds as the command finds it.
EnClase enLaClase(const Historia& h, bool acaba, const Opciones& opciones)
{
    const Ejercicio* e = h.empezada ? elegidoEnClase(laClase, tecleado, h.origen, h.inicial) : nullptr;
    const bool suya = e != nullptr && h.inicial == e->inicial;
    const Matriz* reducida = e != nullptr && e->reducida ? &*e->reducida : nullptr;
    Seguimiento s = seguimientoDe(h, suya ? std::optional<Meta>(opciones.meta) : std::nullopt, reducida);
    const bool enElMenu = s.empezada() && s.terminada() && s.fin() == Fin::finDeEntrada && acaba;
    return juzgaEnClase(std::move(s), enElMenu, e, tecleado, laClase, opciones);
}

int corrige()
{
    Procedencia de = procedenciaDe(datoDelEncargo("archivo"), datoDelEncargo("alumno"));
    std::string bytes = datoDelEncargo("respuestas");
    // A platform's text box comes as a page: its lines are the answers.
    if (de.textoEnLinea && bytes.size() <= TAMANO_MAXIMO_RESPUESTAS)
        bytes = campus::lineasDeHtml(bytes);
    const Respuestas respuestas = textoDeRespuestas(bytes);
    if (!respuestas.error.empty()) {
        Empaque empaque;
        de.corregido.veredicto = sinCalificar(respuestas.error);
        empaque.corregido(de.corregido);
        empaque.texto("");
        entrega("corregido", empaque.bytes());
        return 0;
    }
    const std::string ejercicio = datoDelEncargo("ejercicio");
    Desempaque desempaque(ejercicio);
    const Ejercicio e = desempaque.ejercicio(datoDelEncargo("nombre"), datos);
    Opciones opciones;
    opciones.meta = metaPedida();
    const bool acaba = datoDelEncargo("menu") == "1";
    sirveLaClaseOLosDatos();
    repite(respuestas.texto, [de, e, opciones, acaba, nota = respuestas.nota, texto = respuestas.texto](const Historia& h) {
        Corregido c = de.corregido;
        if (laClase.empty()) {
            Repeticion r{h};
            r.acabaEnElMenu = h.empezada && h.terminada && h.fin == Fin::finDeEntrada && acaba;
            c.veredicto = califica(r, e, opciones);
        } else {
            EnClase hecho = enLaClase(h, acaba, opciones);
            c.veredicto = std::move(hecho.veredicto);
            if (hecho.ejercicio != nullptr)
                c.ejercicio = hecho.ejercicio->rotulo;
        }
        if (!nota.empty())
            c.veredicto.notas.push_back(nota);
        // The answers go with it, so that the table can tell copies as the command does.
        Empaque empaque;
        empaque.corregido(c);
        empaque.texto(texto);
        entrega("corregido", empaque.bytes());
    });
}

// The answers file of a replay in the page, read as the commands read theirs.
int leeRespuestas()
{
    const Respuestas respuestas = textoDeRespuestas(datoDelEncargo("respuestas"));
    entrega("texto", respuestas.texto);
    entrega("nota", respuestas.nota);
    entrega("error", respuestas.error);
    return 0;
}

int tabla()
{
    const std::string todos = datoDelEncargo("corregidos");
    Desempaque desempaque(todos);
    std::vector<Corregido> resultados;
    std::vector<std::string> respuestas;
    while (desempaque.quedan()) {
        resultados.push_back(desempaque.corregido());
        respuestas.push_back(desempaque.texto());
    }
    const std::optional<campus::LecturaDeHoja> hoja = hojaDada();
    const bool clase = datoDelEncargo("conClase") == "1";
    Duenos duenos;
    claseDada(&duenos);
    juzgaJuntos(resultados, respuestas, duenos, hoja.has_value(), clase);
    entrega("tabla", tablaEnTexto(resultados, false, clase));
    entrega("csv", tablaEnCsv(resultados, Dialecto::rfc4180, false, clase));
    entrega("excel", tablaEnCsv(resultados, Dialecto::excel, false, clase));
    if (hoja && hoja->error.empty()) {
        const HojaRellena rellena = rellenaHoja(hoja->hoja, resultados, datoDelEncargo("parcial") == "1");
        entrega("hoja", rellena.bytes);
        std::string avisos;
        for (const std::string& aviso : avisosDe(rellena))
            avisos += aviso + "\n";
        entrega("avisos", avisos);
    }
    return 0;
}

} // namespace

int cumpleEncargo(Encargo encargo)
{
    datos = datoDelEncargo("datos");
    laClase = claseDada();
    switch (encargo) {
    case Encargo::solucion:
        return escribeSolucion();
    case Encargo::ejercicio:
        return ejercicio();
    case Encargo::clase:
        return leeLaClase();
    case Encargo::menu:
        return acabaEnElMenu();
    case Encargo::corrige:
        return corrige();
    case Encargo::tabla:
        return tabla();
    case Encargo::respuestas:
        return leeRespuestas();
    case Encargo::metas:
        return entregaMetas();
    case Encargo::referencia:
        return entregaReferencia();
    case Encargo::consejo:
        return entregaConsejo();
    case Encargo::sesion:
        break;
    }
    return 0;
}
