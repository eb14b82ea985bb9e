// A class written from a platform's sheet: one exercise per participant,
// in a folder named by the participant's number, the key saying whose each
// one is, the texts naming the student.
#include "generator/programa.h"
#include "generator/textos.h"
#include "generator/version.h"
#include "metas/clave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

using namespace generador;

namespace {

const ProgramaEnMemoria& programa()
{
    static const ProgramaEnMemoria p;
    return p;
}

// Reads the command line and then hands over the participants directly, as if they had come from
// the sheet. The checks are EXPECT since ASSERT cannot be used in a function that returns a value;
// the empty Pedido keeps std::get from throwing after a failed read.
Pedido pedidoConHoja(const std::vector<Participante>& participantes)
{
    const Lectura l = leePedido({"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado", "--semilla", "5",
                                 "--hoja", "notas de 1º.csv", "clase"},
                                1);
    EXPECT_TRUE(std::holds_alternative<Pedido>(l));
    Pedido p = std::holds_alternative<Pedido>(l) ? std::get<Pedido>(l) : Pedido{};
    EXPECT_EQ(poneParticipantes(p, participantes), "");
    return p;
}

// The pointer is into archivos, so it holds as long as that vector is not changed; nullptr when no
// file has that path.
const Archivo* archivo(const std::vector<Archivo>& archivos, const std::string& ruta)
{
    const auto a = std::find_if(archivos.begin(), archivos.end(), [&](const Archivo& x) { return x.ruta == ruta; });
    return a == archivos.end() ? nullptr : &*a;
}

} // namespace

TEST(GeneradorConHoja, OneExercisePerParticipantOnce)
{
    Pedido p;
    // The repeated 20001 counts once and keeps its first name, and the order stays, so 3 ends at
    // index 2. An empty name is accepted.
    EXPECT_EQ(poneParticipantes(p, {{"20001", "Ana"}, {"20002", "Beto"}, {"20001", "Ana otra vez"}, {"3", ""}}), "");
    EXPECT_EQ(p.cantidad, 3);
    ASSERT_EQ(p.participantes.size(), 3u);
    EXPECT_EQ(p.participantes[0].nombre, "Ana");
    EXPECT_EQ(p.participantes[2].numero, "3");

    // A number must be digits, and not too many: 21 are refused. It names the participant's
    // folder, so something like ../x must not get into a path.
    const struct {
        std::vector<Participante> participantes;
        const char* dice;
    } casos[] = {
        {{}, "no tiene ningún participante"},
        {{{"20001", "Ana"}, {"../x", "Beto"}}, "el participante «../x» no tiene un número de participante"},
        {{{"", "Beto"}}, "«» no tiene un número"},
        {{{"12a", "Beto"}}, "«12a» no tiene un número"},
        {{{std::string(21, '1'), "Beto"}}, "no tiene un número"},
    };
    for (const auto& c : casos) {
        Pedido otro;
        EXPECT_NE(poneParticipantes(otro, c.participantes).find(c.dice), std::string::npos) << c.dice;
        // A refused list must not leave a count behind in the request.
        EXPECT_EQ(otro.cantidad, 0);
    }
    // The numbers 0 to 999 are all different, so none is dropped as repeated and the count really
    // is one over the limit.
    std::vector<Participante> muchos;
    for (int k = 0; k < 1000; ++k)
        muchos.push_back({std::to_string(k), ""});
    Pedido otro;
    EXPECT_EQ(poneParticipantes(otro, muchos), "tiene 1000 participantes: a lo sumo 999 ejercicios");
}

TEST(GeneradorConHoja, EachFolderAndTextSaysWhoseItIs)
{
    // Names that could upset a text or a table: accents, a start that a spreadsheet reads as a
    // formula, no name, and a line break with an escape character.
    const std::vector<Participante> participantes = {
        {"20001", "Álvaro Peña"}, {"20002", "=cmd|' /C calc'!A0"}, {"7", ""}, {"20004", "dos\nlíneas\x1b[2J"}};
    const Pedido p = pedidoConHoja(participantes);
    const Generacion g = generaEjercicios(p, programa());
    ASSERT_EQ(g.error, "");
    ASSERT_EQ(g.ejercicios.size(), participantes.size());
    const std::vector<Archivo> archivos = archivosDe(p, g.ejercicios, programa());

    // The title has to stay on one line, so the line break and the escape character come out as a
    // space each; the formula is left as it is in a text.
    const char* titulos[] = {"Ejercicio 1, para Álvaro Peña (participante 20001)\n",
                             "Ejercicio 2, para =cmd|' /C calc'!A0 (participante 20002)\n",
                             "Ejercicio 3, para el participante 7\n",
                             "Ejercicio 4, para dos líneas [2J (participante 20004)\n"};
    for (std::size_t k = 0; k < participantes.size(); ++k) {
        const Ejercicio& e = g.ejercicios[k];
        const std::string carpeta = "ejercicio-" + participantes[k].numero + "/";
        for (const std::string& ruta : std::vector<std::string>{"alumno/enunciado.txt", "alumno/" + e.archivo, "docente/respuestas.txt",
                                        "docente/ficha.txt", "docente/corrige.txt"})
            EXPECT_NE(archivo(archivos, carpeta + ruta), nullptr) << carpeta + ruta;
        const Archivo* enunciado = archivo(archivos, carpeta + "alumno/enunciado.txt");
        const Archivo* ficha = archivo(archivos, carpeta + "docente/ficha.txt");
        ASSERT_TRUE(enunciado && ficha);
        EXPECT_TRUE(enunciado->bytes.starts_with(titulos[k])) << enunciado->bytes.substr(0, 80);
        // The title as the task's, the versions on a line of their own.
        EXPECT_TRUE(ficha->bytes.starts_with(std::string(titulos[k]) + versionEscrita() + "\n\n"))
            << ficha->bytes.substr(0, 120);
        // The command that gives the class again reads the same sheet.
        EXPECT_NE(ficha->bytes.find("--hoja \"notas de 1º.csv\" "), std::string::npos);
        // The sheet gives the number of exercises, so a --cantidad in the command would be a
        // second source for it.
        EXPECT_EQ(ficha->bytes.find("--cantidad"), std::string::npos);
        const Archivo* corrige = archivo(archivos, carpeta + "docente/corrige.txt");
        ASSERT_TRUE(corrige);
        // The sheet's name holds spaces, so it must be quoted for the shell to take it as one
        // argument.
        EXPECT_NE(corrige->bytes.find("  opfilas-corrige reducida clase/ entregas/ --hoja \"notas de 1º.csv\" > "),
                  std::string::npos)
            << corrige->bytes;
    }
    // Every folder by a number: nothing of a name in a path.
    for (const Archivo& a : archivos)
        EXPECT_TRUE(a.ruta == "clave.csv" || a.ruta.starts_with("ejercicio-2000") || a.ruta.starts_with("ejercicio-7/"))
            << a.ruta;

    const Archivo* clave = archivo(archivos, "clave.csv");
    ASSERT_NE(clave, nullptr);
    const Clave leida = leeClave(clave->bytes);
    ASSERT_EQ(leida.error, "");
    EXPECT_EQ(leida.participantes, (std::vector<std::string>{"20001", "20002", "7", "20004"}));
    // The key gives back the names as they were, line break and escape character included, unlike
    // the titles.
    EXPECT_EQ(leida.nombres[1], participantes[1].nombre);
    EXPECT_EQ(leida.nombres[3], participantes[3].nombre);
    // In the file itself an apostrophe goes before the '=', so that a spreadsheet takes the cell
    // as text; leeClave removes it again, as nombres[1] shows.
    EXPECT_NE(clave->bytes.find(",'=cmd|' /C calc'!A0\r\n"), std::string::npos) << clave->bytes;
    for (std::size_t k = 0; k < g.ejercicios.size(); ++k)
        EXPECT_EQ(leida.archivos[k], g.ejercicios[k].archivo);
}

// The same seed and the same participants give the same exercises as a
// class of as many without a sheet: the sheet only says whose each is.
TEST(GeneradorConHoja, TheSheetChangesNoMatrix)
{
    const Pedido conHoja = pedidoConHoja({{"31", "A"}, {"32", "B"}, {"33", "C"}});
    const Lectura l = leePedido({"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado", "--semilla", "5",
                                 "--cantidad", "3", "clase"},
                                1);
    ASSERT_TRUE(std::holds_alternative<Pedido>(l));
    // Both have seed 5 and three exercises, one counted from the participants and the other from
    // --cantidad.
    const Generacion a = generaEjercicios(conHoja, programa()), b = generaEjercicios(std::get<Pedido>(l), programa());
    ASSERT_EQ(a.ejercicios.size(), b.ejercicios.size());
    for (std::size_t k = 0; k < a.ejercicios.size(); ++k) {
        EXPECT_EQ(a.ejercicios[k].matriz, b.ejercicios[k].matriz);
        EXPECT_EQ(a.ejercicios[k].archivo, b.ejercicios[k].archivo);
    }
}
