// The grader's command line, and the answers files it finds in folders as a
// platform's bulk download leaves them.
#include "ayuda.h"
#include "grader/archivos.h"
#include "grader/linea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace corrector;

namespace fs = std::filesystem;

TEST(Orden, OptionsAnywhereAndTheirValues)
{
    // The words that are not options are read in order as goal, exercise and answers, wherever the
    // options fall. After "--" nothing is an option, which is how "--b" becomes an answers file.
    const Orden o = leeOrden({"--csv", "escalonada", "--max-pasos", "12", "m.txt", "--estricto", "a", "--", "--b"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.opciones.meta, Meta::escalonada);
    EXPECT_EQ(o.opciones.maxPasos, 12);
    EXPECT_TRUE(o.opciones.estricto);
    EXPECT_FALSE(o.opciones.permiteAtajos);
    EXPECT_EQ(o.formato, Formato::csv);
    EXPECT_EQ(o.ejercicio, "m.txt");
    EXPECT_EQ(o.respuestas, (std::vector<std::string>{"a", "--b"}));

    // A value may also follow "=", 0 is a valid limit of steps, and a lone "-" is an answers
    // argument, not an option.
    const Orden excel = leeOrden({"--excel", "--max-pasos=0", "--detalle", "--permite-atajos", "identidad", "m", "-"});
    EXPECT_EQ(excel.error, "");
    EXPECT_EQ(excel.formato, Formato::excel);
    EXPECT_EQ(excel.opciones.maxPasos, 0);
    EXPECT_TRUE(excel.detalle);
    EXPECT_TRUE(excel.opciones.permiteAtajos);
    EXPECT_EQ(excel.respuestas, std::vector<std::string>{"-"});

    // Neither option needs the goal, exercise and answers that a grading run must have.
    EXPECT_TRUE(leeOrden({"--help"}).ayuda);
    EXPECT_TRUE(leeOrden({"reducida", "--version"}).version);
}

TEST(Orden, UsageErrorsInOneLine)
{
    // The word after --max-pasos is taken as its value even when it starts with a hyphen, so -3 is
    // reported as a bad number, not as an unknown option. 2147483648 is one more than the largest
    // int. An unknown option is reported even when --help follows it.
    const struct {
        std::vector<std::string> argumentos;
        const char* error;
    } casos[] = {
        {{}, "falta la meta: reducida, escalonada, triangular o identidad"},
        {{"diagonal", "m", "r"}, "meta desconocida: «diagonal»; las metas son reducida, escalonada, triangular o identidad"},
        {{"reducida"}, "falta el archivo de datos del ejercicio"},
        {{"reducida", "m"}, "faltan los archivos de respuestas"},
        {{"--todo", "reducida", "m", "r"}, "opción desconocida: --todo"},
        {{"reducida", "m", "r", "--max-pasos"}, "falta el valor de --max-pasos"},
        {{"--max-pasos", "-3", "reducida", "m", "r"}, "--max-pasos debe ser un entero de 0 a 2147483647, no «-3»"},
        {{"--max-pasos=7x", "reducida", "m", "r"}, "--max-pasos debe ser un entero de 0 a 2147483647, no «7x»"},
        {{"--max-pasos=2147483648", "reducida", "m", "r"}, "--max-pasos debe ser un entero de 0 a 2147483647, no «2147483648»"},
        // Given twice, an option is refused rather than one of them dropped.
        {{"--max-pasos=3", "reducida", "m", "r", "--max-pasos", "4"}, "opción repetida: --max-pasos"},
        {{"--csv", "reducida", "m", "r", "--csv"}, "opción repetida: --csv"},
        {{"--bogus", "--help"}, "opción desconocida: --bogus"},
        // Two formats of the table: neither is dropped in silence.
        {{"--csv", "reducida", "m", "r", "--excel"}, "--csv y --excel no van juntas: --excel ya es CSV, con ';' y marca BOM"},
        {{"--excel", "--csv", "reducida", "m", "r"}, "--csv y --excel no van juntas: --excel ya es CSV, con ';' y marca BOM"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(leeOrden(c.argumentos).error, c.error);
}

// For a class, META may be "-" or left out: the key gives it.
TEST(Orden, AClassMayLeaveItsGoalToItsKey)
{
    // Tells a class by its name alone, so these cases need no folders on disk.
    const auto esClase = [](const std::string& a) { return a == "clase" || a.ends_with("clave.csv"); };
    // In the first row "clase" is no goal but is recognised as a class, so it becomes the exercise
    // and metaDeLaClave is set; "-" in the goal's place does the same. With the goal written out
    // the flag stays false. Where the key is to give the goal, meta keeps the value reducida, so
    // the flag has to be looked at before it.
    const struct {
        std::vector<std::string> argumentos;
        bool metaDeLaClave;
        Meta meta;
        const char* ejercicio;
        std::vector<std::string> respuestas;
        const char* error;
    } casos[] = {
        {{"clase", "entregas"}, true, Meta::reducida, "clase", {"entregas"}, ""},
        {{"-", "clase/clave.csv", "a", "b"}, true, Meta::reducida, "clase/clave.csv", {"a", "b"}, ""},
        {{"escalonada", "clase", "entregas"}, false, Meta::escalonada, "clase", {"entregas"}, ""},
        {{"--csv", "clase", "--estricto", "entregas"}, true, Meta::reducida, "clase", {"entregas"}, ""},
        {{"clase"}, true, Meta::reducida, "clase", {}, "faltan los archivos de respuestas"},
        {{"-"}, true, Meta::reducida, "", {}, "falta el archivo de datos del ejercicio"},
        {{"matriz.txt", "entregas"}, false, Meta::reducida, "", {}, "meta desconocida: «matriz.txt»; las metas son reducida, escalonada, triangular o identidad"},
    };
    for (const auto& c : casos) {
        const Orden o = leeOrden(c.argumentos, esClase);
        EXPECT_EQ(o.error, c.error) << c.argumentos[0];
        // After an error only the message is checked; the other fields of those rows are not
        // compared.
        if (*c.error != '\0')
            continue;
        EXPECT_EQ(o.metaDeLaClave, c.metaDeLaClave) << c.argumentos[0];
        EXPECT_EQ(o.opciones.meta, c.meta) << c.argumentos[0];
        EXPECT_EQ(o.ejercicio, c.ejercicio) << c.argumentos[0];
        EXPECT_EQ(o.respuestas, c.respuestas) << c.argumentos[0];
    }
    // Without a way to tell a class, a word that is no goal is an unknown goal.
    EXPECT_EQ(leeOrden({"clase", "entregas"}).error.substr(0, 17), "meta desconocida:");
}

namespace {

// Gives these tests their own suite name; the folder raiz and the function escribe come from the
// base.
class Entregas : public ConCarpeta {};

// The fields of a found file that these tests look at, with an equality that lets whole lists be
// compared at once.
struct Hallada {
    std::string archivo, alumno, error;
    bool operator==(const Hallada&) const = default;
};

// Sorts by path, because a folder may be listed in any order. So these tests check which files are
// found, not the order in which they are.
std::vector<Hallada> resumen(std::vector<Entrega> entregas)
{
    std::vector<Hallada> h;
    for (const Entrega& e : entregas)
        h.push_back({e.archivo, e.alumno, e.error});
    std::sort(h.begin(), h.end(), [](const Hallada& a, const Hallada& b) { return a.archivo < b.archivo; });
    return h;
}

} // namespace

TEST_F(Entregas, EachStudentIsTheFirstFolderUnderTheOneGiven)
{
    escribe("Ana Pérez_123/respuestas.txt", "0\n");
    escribe("Beto/intento 2/final/r.txt", "0\n");
    escribe("suelto.txt", "0\n");
    escribe("matriz.txt", "3 3\n");          // the exercise itself
    escribe(".DS_Store", "x");               // hidden files and folders
    escribe("Beto/.oculta/r.txt", "0\n");
    fs::create_directory(raiz / "Carla");
    // A link may be made to a target that does not exist, which is what makes it broken.
    fs::create_symlink(raiz / "no-esta.txt", raiz / "Carla" / "roto.txt");
    fs::create_directory_symlink(raiz / "Beto", raiz / "enlace-a-carpeta");

    // Paths are given from the folder searched, and the student is their first folder however deep
    // the file lies; a file directly in it has none. The second argument, the exercise, is left
    // out. The link to a folder is listed but not entered, so Beto's file is not found again
    // through it.
    EXPECT_EQ(resumen(buscaEntregas({raiz.string()}, raiz / "matriz.txt")),
              (std::vector<Hallada>{{"Ana Pérez_123/respuestas.txt", "Ana Pérez_123", ""},
                                    {"Beto/intento 2/final/r.txt", "Beto", ""},
                                    {"Carla/roto.txt", "Carla", ""},
                                    {"enlace-a-carpeta", "", ""},
                                    {"suelto.txt", "", ""}}));
    EXPECT_EQ(leeArchivo(raiz / "Carla" / "roto.txt", 100).error, "enlace roto");
    EXPECT_EQ(leeArchivo(raiz / "enlace-a-carpeta", 100).error, "enlace a una carpeta, que no se sigue");
    // A path with nothing there and a link whose target is gone get different messages.
    EXPECT_EQ(leeArchivo(raiz / "no-esta.txt", 100).error, "no existe");
    EXPECT_EQ(leeArchivo(raiz / "Beto", 100).error, "es una carpeta");
    EXPECT_EQ(leeArchivo(raiz / "suelto.txt", 100).bytes, "0\n");
}

TEST_F(Entregas, WithSeveralArgumentsEachPathKeepsItsOwn)
{
    escribe("grupo1/Ana/r.txt", "0\n");
    escribe("grupo2/Ana/r.txt", "0\n");
    escribe("otro.txt", "0\n");
    // One folder is written without a final slash and the other with it; the paths expected below
    // have a single slash in both cases.
    const std::string g1 = (raiz / "grupo1").string(), g2 = (raiz / "grupo2").string() + "/";
    const std::string otro = (raiz / "otro.txt").string();
    // Each path starts with the argument it was found under, which keeps the two files of the two
    // Anas apart. A name that does not exist is still returned, without an error here; reading it
    // is what reports it.
    EXPECT_EQ(resumen(buscaEntregas({g1, g2, otro, "no-existe.txt"}, raiz / "m.txt")),
              (std::vector<Hallada>{{g1 + "/Ana/r.txt", "Ana", ""},
                                    {g2 + "Ana/r.txt", "Ana", ""},
                                    {otro, "", ""},
                                    {"no-existe.txt", "", ""}}));
}

// A teacher who names a folder and a file inside it (or one folder twice)
// gets each file graded once, at its first place.
TEST_F(Entregas, AFileNamedTwiceIsFoundOnce)
{
    escribe("clase/Ana/r.txt", "0\n");
    escribe("clase/Beto/r.txt", "0\n");
    const std::string clase = (raiz / "clase").string(), ana = (raiz / "clase" / "Ana" / "r.txt").string();
    // The same file spelled through another folder and "..", so comparing the paths as text would
    // not notice the repetition.
    const std::string anaOtraVez = (raiz / "clase" / "Beto" / ".." / "Ana" / "r.txt").string();
    EXPECT_EQ(resumen(buscaEntregas({clase, ana, anaOtraVez, clase + "/"}, raiz / "m.txt")),
              (std::vector<Hallada>{{clase + "/Ana/r.txt", "Ana", ""}, {clase + "/Beto/r.txt", "Beto", ""}}));
}

TEST_F(Entregas, AFileIsReadUpToOneByteBeyondTheLimit)
{
    escribe("grande.txt", std::string(200000, '\n'));
    // The one byte too many lets a caller tell a file over the limit from one exactly at it,
    // without reading the remaining 99999 bytes.
    EXPECT_EQ(leeArchivo(raiz / "grande.txt", 100000).bytes.size(), 100001u);
    EXPECT_EQ(leeArchivo(raiz / "grande.txt", 300000).bytes.size(), 200000u);
}

TEST_F(Entregas, AnUnreadableFileOrFolderIsAnError)
{
    // Permissions do not stop root, so the errors expected below would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    escribe("Ana/r.txt", "0\n");
    escribe("Beto/r.txt", "0\n");
    fs::permissions(raiz / "Ana" / "r.txt", fs::perms::none);
    fs::permissions(raiz / "Beto", fs::perms::none);
    const std::vector<Hallada> h = resumen(buscaEntregas({raiz.string()}, raiz / "m.txt"));
    // An unreadable folder is returned as an entry of its own, with the error. An unreadable file
    // is found as usual, and its error appears only when it is read.
    EXPECT_EQ(h, (std::vector<Hallada>{{"Ana/r.txt", "Ana", ""}, {"Beto", "Beto", "no se puede leer la carpeta"}}));
    EXPECT_EQ(leeArchivo(raiz / "Ana" / "r.txt", 100).error, "sin permiso de lectura");
    // Gives the owner access again, without which the file inside could not be removed with the
    // folder.
    fs::permissions(raiz / "Beto", fs::perms::owner_all);
}
