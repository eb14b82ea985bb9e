// A class's key and folders as the grader reads them: clave.csv as the
// generator writes it (by the one CSV writer) or a spreadsheet saves it
// again, the data files in each exercise's docente/, a single exercise's
// folder, and what is not a class.
#include "ayuda.h"
#include "grader/clase.h"
#include "metas/clave.h"
#include "services/csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace corrector;

namespace fs = std::filesystem;

namespace {

// Tests the key of a class from its text to its folders. leeClave reads clave.csv by its headings,
// claveEnCsv writes it, and what is written must be read back the same; the CSV writer's quoting
// and formula guard are tested by themselves. Then leeClase joins a key to the data files on disk,
// using folders that each test writes under raiz. Errors are returned as text in the result, so
// the tests compare messages and expect an empty one on success.
const char CLAVE_SIN_PARTICIPANTES[] = "variante,archivo,semilla,generador,objetivo,matriz\r\n"
                                       "1,ej-01-abc.txt,7,1,escalonada,1 2; 3 4\r\n"
                                       "2,ej-02-xyz.txt,7,1,escalonada,5 6; 7 8\r\n";

} // namespace

TEST(Clave, ReadAsWrittenOrSavedAgain)
{
    // Columns are found by their heading, so the last row can have them in another order and leave
    // some out. A key without the objetivo column is valid and gives no meta, which is different
    // from a goal that is not recognised, an error in the next test.
    const struct {
        const char* texto;
        std::vector<std::string> archivos;
        std::optional<Meta> meta;
    } casos[] = {
        {CLAVE_SIN_PARTICIPANTES, {"ej-01-abc.txt", "ej-02-xyz.txt"}, Meta::escalonada},
        // An earlier generator's key: no goal.
        {"variante,archivo,semilla,generador,matriz\r\n1,ej-01-abc.txt,7,1,1 2; 3 4\r\n", {"ej-01-abc.txt"}, std::nullopt},
        // Saved by a spreadsheet: a mark, ';', LF, a blank line at the end, fields quoted.
        {"\xEF\xBB\xBFmatriz;objetivo;archivo\n\"1 2; 3 4\";reducida;\"ej-01 \"\"a\"\".txt\"\n\n",
         {"ej-01 \"a\".txt"}, Meta::reducida},
    };
    for (const auto& c : casos) {
        const Clave clave = leeClave(c.texto);
        EXPECT_EQ(clave.error, "") << c.texto;
        EXPECT_EQ(clave.archivos, c.archivos) << c.texto;
        EXPECT_EQ(clave.meta, c.meta) << c.texto;
    }
}

TEST(Clave, WhatIsNoKey)
{
    // Records are counted with the heading as the first, so "el registro 2" is the first exercise.
    // A name with folders in it is refused, because the name is later looked for inside the
    // class's own folders, and "../../a.txt" would lead out of them. A class has a single goal, so
    // two rows that disagree are an error and neither wins.
    const struct {
        const char* texto;
        const char* error;
    } casos[] = {
        {"", "está vacía"},
        {"variante,archivo\r\n", "no tiene ningún ejercicio"},
        {"3 3\n1 2 3\n", "no tiene la columna «archivo»"},
        {"variante,archivo\r\n1,a.txt,9\r\n", "el registro 2 tiene 3 campos, no 2"},
        {"variante,archivo\r\n1,\"a.txt\r\n", "unas comillas sin cerrar"},
        {"variante,archivo\r\n1,a.txt\r\n2,a.txt\r\n", "el archivo «a.txt» está dos veces"},
        {"variante,archivo\r\n1,../../a.txt\r\n", "el registro 2 no tiene un nombre de archivo: «../../a.txt»"},
        {"variante,archivo\r\n1,\r\n", "el registro 2 no tiene un nombre de archivo: «»"},
        {"archivo,objetivo\r\na.txt,diagonal\r\n", "el registro 2 tiene un objetivo desconocido: «diagonal»"},
        {"archivo,objetivo\r\na.txt,reducida\r\nb.txt,identidad\r\n", "da dos objetivos, reducida y identidad"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(leeClave(c.texto).error, c.error) << c.texto;
}

// The key as its writer writes it: what the reader reads back, whatever
// the names hold.
TEST(Clave, WrittenAndReadBack)
{
    // The first seed is 2^64 - 1, the largest 64-bit unsigned value, which would come out wrong
    // through a signed or floating type. The names hold a comma, quotes and a leading '=', each a
    // different risk for the writing.
    const std::vector<EjercicioDeClave> escrita = {
        {1, "ej-01-abc.txt", 18446744073709551615u, 2, Meta::identidad, "1 2; 3 4", "", ""},
        {2, "con, coma.txt", 0, 2, Meta::identidad, "-1/2 0; 0 1", "", ""},
        {3, "con \"comillas\".txt", 0, 2, Meta::identidad, "1", "", ""},
        {4, "=2+3.txt", 0, 2, Meta::identidad, "1", "", ""},
    };
    const std::string texto = claveEnCsv(escrita);
    // The file name "=2+3.txt" is written as it is, with no apostrophe before it. The last two
    // fields of each exercise are empty, so the heading has no participante or nombre column.
    EXPECT_TRUE(texto.starts_with("variante,archivo,semilla,generador,objetivo,matriz\r\n"
                                  "1,ej-01-abc.txt,18446744073709551615,2,identidad,1 2; 3 4\r\n"
                                  "2,\"con, coma.txt\",0,2,identidad,-1/2 0; 0 1\r\n"
                                  "3,\"con \"\"comillas\"\".txt\",0,2,identidad,1\r\n"
                                  "4,=2+3.txt,"))
        << texto;
    const Clave leida = leeClave(texto);
    EXPECT_EQ(leida.error, "");
    EXPECT_EQ(leida.archivos, (std::vector<std::string>{"ej-01-abc.txt", "con, coma.txt", "con \"comillas\".txt", "=2+3.txt"}));
    EXPECT_EQ(leida.meta, Meta::identidad);
    // The participants have one entry per exercise even when the key lacks the column, so they can
    // be indexed together with archivos.
    EXPECT_EQ(leida.participantes, std::vector<std::string>(4, ""));
}

// Whose each exercise is: two columns more, written only for a class from
// a sheet; a name that a spreadsheet would run as a formula written with
// an apostrophe first, read back as the sheet gave it.
TEST(Clave, WhoseEachExerciseIs)
{
    // The fifth name already begins with an apostrophe. It gets a second one when written, because
    // the reader takes one off: without that, 'Zoe' would come back as Zoe'. The empty name and
    // the one with a line break check that neither shifts the rows after it.
    const std::vector<std::string> nombres = {"Álvaro Peña", "García, Ana", "=HYPERLINK(\"x\")", "-1", "'Zoe'", "", "dos\nlíneas"};
    std::vector<EjercicioDeClave> escrita;
    for (std::size_t k = 0; k < nombres.size(); ++k)
        escrita.push_back({static_cast<int>(k) + 1, "ej-0" + std::to_string(k + 1) + "-abc.txt", 7, 2, Meta::reducida,
                           "1", std::to_string(20001 + k), nombres[k]});
    const std::string texto = claveEnCsv(escrita);
    EXPECT_TRUE(texto.starts_with("variante,archivo,semilla,generador,objetivo,matriz,participante,nombre\r\n"
                                  "1,ej-01-abc.txt,7,2,reducida,1,20001,Álvaro Peña\r\n"
                                  "2,ej-02-abc.txt,7,2,reducida,1,20002,\"García, Ana\"\r\n"
                                  "3,ej-03-abc.txt,7,2,reducida,1,20003,\"'=HYPERLINK(\"\"x\"\")\"\r\n"
                                  "4,ej-04-abc.txt,7,2,reducida,1,20004,'-1\r\n"
                                  "5,ej-05-abc.txt,7,2,reducida,1,20005,''Zoe'\r\n"))
        << texto;
    const Clave leida = leeClave(texto);
    ASSERT_EQ(leida.error, "");
    EXPECT_EQ(leida.nombres, nombres);
    EXPECT_EQ(leida.participantes,
              (std::vector<std::string>{"20001", "20002", "20003", "20004", "20005", "20006", "20007"}));

    // An older key, and one saved again with the columns moved.
    EXPECT_EQ(leeClave(CLAVE_SIN_PARTICIPANTES).participantes, (std::vector<std::string>{"", ""}));
    // The guard is removed here as well: '@Ana in the file is the name @Ana. A blank participant
    // stays an empty string and keeps its place in the list.
    const Clave movida = leeClave("nombre;archivo;participante\n'@Ana;a.txt;301\nBeto;b.txt;\n");
    ASSERT_EQ(movida.error, "");
    EXPECT_EQ(movida.participantes, (std::vector<std::string>{"301", ""}));
    EXPECT_EQ(movida.nombres, (std::vector<std::string>{"@Ana", "Beto"}));
}

// One CSV writer for every file: a field quoted only when it must be, and
// a formula guarded only where asked, in a text that anyone may write.
TEST(Csv, QuotedWhenItMustBe)
{
    // The campo column is what campo() writes and libre what textoLibre() writes for the same
    // value. They differ only when protege is set and the value begins like a formula: "=1+1" gets
    // an apostrophe, "a=b" does not. The apostrophe goes in before the quoting, so "@a;b" becomes
    // "'@a;b" inside the quotes.
    const struct {
        char separador;
        bool protege;
        const char* valor;
        const char* campo;
        const char* libre;
    } casos[] = {
        {',', false, "simple", "simple", "simple"},
        {',', false, "", "", ""},
        {',', false, "a,b", "\"a,b\"", "\"a,b\""},
        {',', false, "a;b", "a;b", "a;b"},
        {';', false, "a;b", "\"a;b\"", "\"a;b\""},
        {',', false, "di \"hola\"", "\"di \"\"hola\"\"\"", "\"di \"\"hola\"\"\""},
        {',', false, "dos\nlineas", "\"dos\nlineas\"", "\"dos\nlineas\""},
        {',', false, "cr\r", "\"cr\r\"", "\"cr\r\""},
        {',', false, "=1+1", "=1+1", "=1+1"},
        {';', true, "=1+1", "=1+1", "'=1+1"},
        {';', true, "-3", "-3", "'-3"},
        {';', true, "@a;b", "\"@a;b\"", "\"'@a;b\""},
        {';', true, "a=b", "a=b", "a=b"},
    };
    for (const auto& c : casos) {
        EscritorCsv campo{c.separador, c.protege}, libre{c.separador, c.protege};
        campo.campo(c.valor);
        libre.textoLibre(c.valor);
        EXPECT_EQ(campo.texto, c.campo) << c.valor;
        EXPECT_EQ(libre.texto, c.libre) << c.valor;
    }
    // The separator goes between fields and not after them, and finDeRegistro resets that: c
    // starts the second record with no ';' before it.
    EscritorCsv e{';'};
    e.campo("a");
    e.campo("b");
    e.finDeRegistro();
    e.campo("c");
    e.finDeRegistro();
    EXPECT_EQ(e.texto, "a;b\r\nc\r\n");
}

namespace {

class Carpetas : public ConCarpeta {};

// Lists the same files as the key above but with another goal, triangular, which the folder test
// looks for in the class it reads.
const char CLAVE[] = "variante,archivo,semilla,generador,objetivo,matriz\r\n"
                     "1,ej-01-abc.txt,7,1,triangular,1 2; 3 4\r\n"
                     "2,ej-02-xyz.txt,7,1,triangular,5 6; 7 8\r\n";

} // namespace

TEST_F(Carpetas, AClassByItsFolderOrItsKey)
{
    escribe("clase/clave.csv", CLAVE);
    escribe("clase/ejercicio-01/docente/ej-01-abc.txt", "2 2\n1 2\n3 4\n");
    escribe("clase/ejercicio-01/alumno/ej-01-abc.txt", "2 2\n1 2\n3 4\n");
    escribe("clase/ejercicio-02/docente/ej-02-xyz.txt", "2 2\n5 6\n7 8\n");
    // The folder and the key inside it must give the same class. The label comes from the
    // exercise's folder and the bytes from its docente/ copy. The 1000 is the largest size
    // accepted for a data file, far above these few bytes.
    for (const fs::path& ruta : {raiz / "clase", raiz / "clase" / "clave.csv"}) {
        const Clase c = leeClase(ruta, 1000);
        ASSERT_EQ(c.error, "") << ruta;
        EXPECT_TRUE(c.conClave);
        EXPECT_EQ(c.meta, Meta::triangular);
        ASSERT_EQ(c.ejercicios.size(), 2u);
        EXPECT_EQ(c.ejercicios[1].rotulo, "ejercicio-02");
        EXPECT_EQ(c.ejercicios[1].nombre, "ej-02-xyz.txt");
        EXPECT_EQ(c.ejercicios[1].bytes, "2 2\n5 6\n7 8\n");
    }
    EXPECT_TRUE(esClase((raiz / "clase").string()));
    EXPECT_TRUE(esClase((raiz / "clase" / "clave.csv").string()));
    // A path ending in clave.csv counts as a class even if it does not exist, so that a mistyped
    // one can later be reported as missing. A data file or a bare word such as "reducida" does
    // not.
    EXPECT_TRUE(esClase("no-esta/clave.csv"));
    EXPECT_FALSE(esClase((raiz / "clase" / "ejercicio-01" / "docente" / "ej-01-abc.txt").string()));
    EXPECT_FALSE(esClase("reducida"));
}

TEST_F(Carpetas, ASingleExerciseIsAClassOfOne)
{
    // With no key, the data file is found through the reference session: 0 chooses a file and the
    // next line names it, here with CRLF ends. The label is then the file's name, since there is
    // no numbered folder to take it from.
    escribe("uno/docente/respuestas.txt", "0\r\nej-01-abc.txt\r\n0\r\n");
    escribe("uno/docente/ej-01-abc.txt", "2 2\n1 2\n3 4\n");
    const Clase c = leeClase(raiz / "uno", 1000);
    ASSERT_EQ(c.error, "");
    EXPECT_FALSE(c.conClave);
    EXPECT_EQ(c.meta, std::nullopt);
    ASSERT_EQ(c.ejercicios.size(), 1u);
    EXPECT_EQ(c.ejercicios[0].rotulo, "ej-01-abc.txt");
    EXPECT_EQ(c.ejercicios[0].bytes, "2 2\n1 2\n3 4\n");
}

TEST_F(Carpetas, WhatIsNoClassSaysWhy)
{
    // Each folder fails in one way. In "falta" the key names two files and only the first exists;
    // in "grande" the second has 2000 bytes against the limit of 1000; in "teclado" the session
    // begins with 1, a matrix typed by hand, so it names no file; in "fuera" the name it gives
    // climbs out of the folder.
    escribe("vacia/nota.txt", "x");
    escribe("falta/clave.csv", CLAVE);
    escribe("falta/ejercicio-01/docente/ej-01-abc.txt", "2 2\n1 2\n3 4\n");
    escribe("grande/clave.csv", CLAVE);
    escribe("grande/ejercicio-01/docente/ej-01-abc.txt", "2 2\n1 2\n3 4\n");
    escribe("grande/ejercicio-02/docente/ej-02-xyz.txt", std::string(2000, ' '));
    escribe("mala/clave.csv", "3 3\n1 2 3\n");
    escribe("teclado/docente/respuestas.txt", "1\n2\n2\n");
    escribe("fuera/docente/respuestas.txt", "0\n../../secreto.txt\n");
    const struct {
        const char* carpeta;
        const char* error; // a part of it
    } casos[] = {
        {"vacia", "no tiene clave.csv ni docente/"},
        {"falta", "nombra «ej-02-xyz.txt», que no está en la carpeta docente/ de ningún ejercicio"},
        {"grande", "es demasiado grande para un archivo de datos"},
        {"mala", "no es una clave de opfilas-ejercicio: no tiene la columna «archivo»"},
        {"teclado", "no lee la matriz de un archivo de datos"},
        {"fuera", "no lee la matriz de un archivo de datos"},
        {"no-esta/clave.csv", "no existe"},
    };
    for (const auto& c : casos) {
        const std::string error = leeClase(raiz / c.carpeta, 1000).error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.carpeta << ": " << error;
        // The message must fit on one line, whatever the path or the key's contents put into it.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}
