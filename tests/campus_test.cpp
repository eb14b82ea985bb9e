// The platforms' files: who a download's file is from, the Spanish order of
// names, the sheets' text and encodings, their numbers, and the sheets read
// and filled, every byte not filled as it came.
#include "ayuda.h"

#include "campus/alumno.h"
#include "campus/codificacion.h"
#include "campus/hoja.h"
#include "campus/html.h"
#include "campus/numero.h"
#include "campus/orden.h"
#include "campus/registros.h"
#include "campus/relleno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace campus;
using namespace std::string_literals;

namespace {

// Tests the campus code from the path of a downloaded file to the filled sheet. Small pieces come
// first (names, sort keys, records, numbers, encodings), then leeHoja, which turns bytes into a
// sheet, and hojaRellena, which turns the sheet and a list of grades back into bytes. Most tests
// are tables walked by a loop, with SCOPED_TRACE naming the row that failed. The whole-sheet tests
// read sample files from the source tree, found through the OPFILAS_FUENTE macro, so they do not
// depend on the working directory.
std::string fixture(const std::string& nombre) { return leeTodo(std::string(OPFILAS_FUENTE) + "/tests/campus/" + nombre); }

// Both the unchanged-bytes test and the random one walk this list and open each sheet with column
// "101". A sheet added here must therefore be read without error under that column, or the first
// of those tests stops at its ASSERT.
const char* const HOJAS[] = {"moodle-en.csv", "moodle-es.csv", "moodle-es-excel.csv", "moodle-es-unicode.txt",
                             "canvas.csv", "canvas-es.csv"};

} // namespace

TEST(Alumno, FromTheDownloadsNames)
{
    // The expected delivery differs by platform. For Moodle it is the folder, or the prefix up to
    // the plugin's name when there are no folders, so files of one student and plugin share it.
    // For Canvas it is the whole file name without the folders above it, so
    // "entregas/alvarezzoe_3003_text.html" gives "alvarezzoe_3003_text.html".
    const struct {
        const char* ruta;
        Plataforma plataforma;
        const char* nombre;
        const char* participante;
        bool tarde, texto;
        const char* entrega;
    } casos[] = {
        // Moodle 4.1 on: a folder per student and plugin.
        {"Ana García_10001_assignsubmission_file/respuestas.txt", Plataforma::moodle, "Ana García", "10001", false,
         false, "Ana García_10001_assignsubmission_file"},
        // Before 4.1 the folder ends in "_"; subfolders are kept.
        {"Ana García_10001_assignsubmission_file_/entrega/r.txt", Plataforma::moodle, "Ana García", "10001", false,
         false, "Ana García_10001_assignsubmission_file_"},
        {"Ana García_10001_assignsubmission_onlinetext/onlinetext.html", Plataforma::moodle, "Ana García", "10001",
         false, true, "Ana García_10001_assignsubmission_onlinetext"},
        // Without folders (and before 3.1): the file carries the prefix.
        {"Ana García_10001_assignsubmission_file_respuestas.txt", Plataforma::moodle, "Ana García", "10001", false,
         false, "Ana García_10001_assignsubmission_file"},
        {"Participante_555_assignsubmission_file/r.txt", Plataforma::moodle, "Participante", "555", false, false,
         "Participante_555_assignsubmission_file"},
        // The download unpacked into a folder of its own.
        {"Álgebra-Tarea 1-77/Óscar Núñez_10004_assignsubmission_file/a_b_1_2_c.txt", Plataforma::moodle,
         "Óscar Núñez", "10004", false, false, "Óscar Núñez_10004_assignsubmission_file"},
        // Canvas: one file per upload, the name run together.
        {"garcíaana_3001_98765_respuestas.txt", Plataforma::canvas, "garcíaana", "3001", false, false,
         "garcíaana_3001_98765_respuestas.txt"},
        {"nunezbeto_LATE_3002_98766_mis_respuestas.txt", Plataforma::canvas, "nunezbeto", "3002", true, false,
         "nunezbeto_LATE_3002_98766_mis_respuestas.txt"},
        {"nunezbeto_late_3002_98766_r.txt", Plataforma::canvas, "nunezbeto", "3002", true, false,
         "nunezbeto_late_3002_98766_r.txt"},
        {"entregas/alvarezzoe_3003_text.html", Plataforma::canvas, "alvarezzoe", "3003", false, true,
         "alvarezzoe_3003_text.html"},
        {"o_brien_3004_5_r.txt", Plataforma::canvas, "o_brien", "3004", false, false, "o_brien_3004_5_r.txt"},
        // Neither.
        {"Ana/respuestas.txt", Plataforma::ninguna, "", "", false, false, ""},
        {"Ana_10001_assignsubmission_file", Plataforma::ninguna, "", "", false, false, ""},
        {"_10001_assignsubmission_file/r.txt", Plataforma::ninguna, "", "", false, false, ""},
        {"Ana_10a01_assignsubmission_file/r.txt", Plataforma::ninguna, "", "", false, false, ""},
        {"garciaana_3001_98765_", Plataforma::ninguna, "", "", false, false, ""},
        {"3001_98765_r.txt", Plataforma::ninguna, "", "", false, false, ""},
        {"", Plataforma::ninguna, "", "", false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        // The rows marked Plataforma::ninguna are compared field by field too, so a path that is
        // refused halfway must not leave a name or number behind. They cover a Moodle prefix with
        // no file after it, an empty name, a letter inside the number, and Canvas names lacking
        // the student or the file's own name.
        const Alumno a = alumnoDeRuta(c.ruta);
        EXPECT_EQ(a.plataforma, c.plataforma);
        EXPECT_EQ(a.nombre, c.nombre);
        EXPECT_EQ(a.participante, c.participante);
        EXPECT_EQ(a.tarde, c.tarde);
        EXPECT_EQ(a.textoEnLinea, c.texto);
        EXPECT_EQ(a.entrega, c.entrega);
    }
}

TEST(OrdenDeNombres, AsASpanishReaderSortsThem)
{
    // The list is the expected order itself. Accents and case decide only between names otherwise
    // equal: "álvaro", "Álvaro" and then "alvaro2", whose extra character counts for more. A space
    // sorts before a letter, so "Ana Zoe" precedes "Anabel"; ñ is a letter after n, so "Ñandú"
    // follows "Nuria"; a Greek initial goes after the Latin ones.
    const std::vector<std::string> esperado = {
        "álvaro", "Álvaro", "alvaro2", "Ana Zoe", "Anabel", "beto", "Beto", "Nuria", "Ñandú",
        "N\xCC\x83o\xC3\xB1o", // Ñoño with a combining tilde, as macOS writes it
        "Óscar", "oscar ruiz", "Zoe", "Zoë", "Ωmega",
    };
    std::vector<std::string> nombres = esperado;
    // Reversing and then rotating by 5 makes the input start in the middle of the list, at the
    // name with the combining tilde, so neither leaving it alone nor merely reversing it would
    // pass.
    std::reverse(nombres.begin(), nombres.end());
    std::rotate(nombres.begin(), nombres.begin() + 5, nombres.end());
    // std::sort is not stable, so two names with equal keys could come out in either order. The
    // comparison with the expected list is dependable only because each name here has a key of its
    // own.
    std::sort(nombres.begin(), nombres.end(),
              [](const std::string& a, const std::string& b) { return claveDeOrden(a) < claveDeOrden(b); });
    EXPECT_EQ(nombres, esperado);
}

TEST(OrdenDeNombres, OnlyEqualNamesHaveEqualKeys)
{
    // Pairs that a reader may take for the same name but that must not be merged. The fourth is
    // one accented letter written in two ways, decomposed and composed; the last has a byte that
    // is not valid UTF-8, which must still count in the key instead of being dropped.
    const struct {
        const char *a, *b;
    } distintos[] = {{"Ana", "ana"}, {"Ana", "Aná"}, {"Ana María", "Ana-María"}, {"A\xCC\x81na", "Ána"},
                     {"x\xFF", "x"}};
    for (const auto& d : distintos) {
        SCOPED_TRACE(std::string(d.a) + " / " + d.b);
        EXPECT_NE(claveDeOrden(d.a), claveDeOrden(d.b));
    }
}

TEST(Registros, FieldsWhereTheirBytesAre)
{
    // One text with each kind of line end: CRLF after the first record, a lone CR after the
    // second, LF after the third and none after the last. The LF between x and y is inside quotes
    // and so belongs to the value, which is why there are four records and not five. Letters after
    // a closing quote join the value: "w"q reads as wq.
    const std::string texto = "a,\"b,\"\"c\"\"\",\r\n\"x\ny\",z\r\"w\"q\nlast";
    const std::vector<Registro> r = registrosDe(texto, ',');
    ASSERT_EQ(r.size(), 4u);
    const std::vector<std::vector<std::string>> valores = {{"a", "b,\"c\"", ""}, {"x\ny", "z"}, {"wq"}, {"last"}};
    for (std::size_t k = 0; k < r.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<std::string> v;
        for (const Campo& c : r[k].campos)
            v.push_back(c.valor);
        EXPECT_EQ(v, valores[k]);
    }
    // A field's inicio and fin span its raw bytes, outer quotes and doubled quotes included, while
    // valor holds the decoded text. Replacing a cell needs the raw span: with offsets of the
    // decoded value, old quotes would be left behind.
    EXPECT_EQ(texto.substr(r[0].campos[1].inicio, r[0].campos[1].fin - r[0].campos[1].inicio), "\"b,\"\"c\"\"\"");
    EXPECT_TRUE(r[0].campos[1].entrecomillado);
    EXPECT_FALSE(r[0].campos[2].entrecomillado);
    // A record's fin stops before its line break, so fields can be appended to a short row without
    // touching the line end. For the last record, which has none, it is the size of the text.
    EXPECT_EQ(texto.substr(r[0].fin, 2), "\r\n");
    EXPECT_EQ(r[3].fin, texto.size());
    // Only the separator given splits: with ';' the text "a;b,c;d" has three fields, and the comma
    // stays inside the second. The record after the line break is not counted.
    EXPECT_EQ(primerRegistro("a;b,c;d\ne", ';').campos.size(), 3u);
}

TEST(Registros, FieldsWrittenAsTheOnesTheyReplace)
{
    // Here entrecomillado says whether the replaced field was quoted, and then quotes are kept
    // even around a plain 10. Otherwise they appear only when the value needs them: "10,00" is
    // quoted in a sheet separated by commas and left bare in one separated by semicolons. Inner
    // quotes are doubled, and a line break forces quotes with any separator.
    const struct {
        const char* valor;
        char separador;
        bool entrecomillado;
        const char* escrito;
    } casos[] = {
        {"10", ',', false, "10"},   {"10", ',', true, "\"10\""},      {"10,00", ',', false, "\"10,00\""},
        {"10,00", ';', false, "10,00"}, {"a \"b\"", ';', false, "\"a \"\"b\"\"\""},
        {"dos\nlíneas", '\t', false, "\"dos\nlíneas\""}, {"", ',', false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(campoEscrito(c.valor, c.separador, c.entrecomillado), c.escrito);
    }
}

TEST(Numero, AsSheetsWriteThem)
{
    // A number is kept as an integer and a count of decimals, so no binary fraction is involved: "
    // 7,5 " gives 75 with 1 decimal and ',' as separator. Without decimals the separator is 0.
    // Digits are required on both sides of the separator, thousands separators and signs are
    // refused, and twelve digits are read where thirteen are not.
    const struct {
        const char* texto;
        bool valido;
        std::int64_t mantisa;
        int decimales;
        char separador;
    } casos[] = {
        {"10", true, 10, 0, 0},         {"10.00", true, 1000, 2, '.'}, {" 7,5 ", true, 75, 1, ','},
        {"0", true, 0, 0, 0},           {"", false, 0, 0, 0},         {"10.", false, 0, 0, 0},
        {",5", false, 0, 0, 0},         {"1.000,00", false, 0, 0, 0}, {"-1", false, 0, 0, 0},
        {"(read only)", false, 0, 0, 0}, {"1234567890123", false, 0, 0, 0}, {"123456789012", true, 123456789012, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::optional<Decimal> d = decimalDe(c.texto);
        // For the refused rows the remaining columns are only filler, since the fields are
        // compared just when there is a value. As this is an ASSERT, a mismatch ends the whole
        // test and the later rows do not run.
        ASSERT_EQ(d.has_value(), c.valido);
        if (d) {
            EXPECT_EQ(d->mantisa, c.mantisa);
            EXPECT_EQ(d->decimales, c.decimales);
            EXPECT_EQ(d->separador, c.separador);
        }
    }
}

TEST(Numero, AShareOfTheMaximumInItsNotation)
{
    // The grade takes the maximum's notation. With decimals, their count and separator are kept: 1
    // of 2 on "7,5" is 3,75 and is written "3,8". Without them, an exact share stays whole (3 of 4
    // on 100 is "75"), and any other gets two decimals after siNinguno: 1 of 3 on 10 is "3,33"
    // with a comma. The twelve-digit row checks that the product does not overflow.
    const struct {
        const char* maximo;
        int logradas, total;
        char siNinguno;
        const char* escrito;
    } casos[] = {
        {"10,00", 1, 1, '.', "10,00"}, {"10,00", 0, 1, '.', "0,00"},  {"10.00", 2, 3, ',', "6.67"},
        {"10.00", 1, 3, ',', "3.33"},  {"10", 1, 2, ',', "5"},        {"10", 1, 3, ',', "3,33"},
        {"5", 1, 3, '.', "1.67"},      {"7,5", 1, 2, '.', "3,8"},     {"100", 3, 4, '.', "75"},
        {"123456789012", 9999, 10000, '.', "123444443333.10"},           {"0,00", 1, 1, '.', "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.maximo) + " " + std::to_string(c.logradas) + "/" + std::to_string(c.total));
        // The optional is dereferenced without a check, so each maximum in the table has to be a
        // number that decimalDe accepts.
        EXPECT_EQ(parteDe(*decimalDe(c.maximo), c.logradas, c.total, c.siNinguno), c.escrito);
    }
}

TEST(Codificacion, EachEncodingReadsBackToItsBytes)
{
    // The bytes are std::string and not const char* because the UTF-16 rows hold null bytes, which
    // the s suffix keeps. The literals are split after some hex escapes because an escape swallows
    // every hex digit that follows: "\xBFa" would be read as one oversized character. The
    // big-endian row has a surrogate pair, D83D DE00, which becomes the single code point U+1F600,
    // four bytes in UTF-8.
    const struct {
        std::string bytes;
        Codificacion codificacion;
        const char* marca;
        const char* texto;
    } casos[] = {
        {"a;ñ\n", Codificacion::utf8, "", "a;ñ\n"},
        {"\xEF\xBB\xBF" "a,ñ", Codificacion::utf8, "\xEF\xBB\xBF", "a,ñ"},
        {"\xFF\xFE" "a\0\xF1\0\t\0"s, Codificacion::utf16le, "\xFF\xFE", "añ\t"},
        {"\xFE\xFF" "\0a\xD8\x3D\xDE\x00"s, Codificacion::utf16be, "\xFE\xFF", "a\xF0\x9F\x98\x80"},
        {"Pe\xF1" "a \x80 \x81", Codificacion::windows1252, "", "Peña € \xC2\x81"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const Texto t = textoDe(c.bytes);
        EXPECT_EQ(t.error, "");
        EXPECT_EQ(t.codificacion, c.codificacion);
        EXPECT_EQ(t.marca, c.marca);
        EXPECT_EQ(t.texto, c.texto);
        // The mark is kept apart from the text, and enCodificacion does not write it, so a caller
        // has to put it back in front. The Windows-1252 row includes 0x81, which that encoding
        // leaves unassigned; it is carried as U+0081 so that it too returns to its own byte.
        EXPECT_EQ(t.marca + enCodificacion(t.codificacion, t.texto), c.bytes);
    }
    // Writing can lose what the encoding lacks: Ω becomes '?', while € and ñ have bytes of their
    // own.
    EXPECT_EQ(enCodificacion(Codificacion::windows1252, "Ω€ñ"), "?\x80\xF1");
    EXPECT_EQ(textoDe("a\0b"s).error, "no es texto: tiene bytes nulos");
    EXPECT_EQ(textoDe("\xFF\xFE" "a"s).error, "UTF-16 mal formado");
    // A mark settles the encoding. Without one, the byte F1 can be read as Windows-1252, as in the
    // table above; after the UTF-8 mark the same byte is an error.
    EXPECT_EQ(textoDe("\xEF\xBB\xBF" "\xF1").error, "UTF-8 mal formado tras su marca");
}

TEST(Hoja, EachPlatformsSheetIsRead)
{
    // The expected numbers and names are in the order participantesDe gives them, and the vectors
    // are compared whole, so a missing, extra or moved student fails. The columna is "102" for
    // canvas.csv because that sheet has two assignments and leeHoja will not choose between them;
    // canvas-es.csv is read with none named. Canvas's own test student is listed like the others.
    const struct {
        const char* archivo;
        const char* columna;
        Formato formato;
        char separador;
        Codificacion codificacion;
        std::vector<std::string> numeros, nombres;
        bool comentario;
    } casos[] = {
        {"moodle-en.csv", "", Formato::moodle, ',', Codificacion::utf8, {"10001", "10002", "10003", "10004"},
         {"Ana García", "Beto Núñez", "Zoe Álvarez", "Óscar Ibáñez"}, true},
        {"moodle-es.csv", "", Formato::moodle, ',', Codificacion::utf8, {"20001", "20002", "20003", "20004"},
         {"Álvaro Peña", "beto ruiz", "Óscar Muñoz", "Zoe Íñiguez"}, true},
        {"moodle-es-excel.csv", "", Formato::moodle, ';', Codificacion::windows1252,
         {"20001", "20002", "20003", "20004"}, {"Álvaro Peña", "beto ruiz", "Óscar Muñoz", "Zoe Íñiguez"}, true},
        {"moodle-es-unicode.txt", "", Formato::moodle, '\t', Codificacion::utf16le,
         {"20001", "20002", "20003", "20004"}, {"Álvaro Peña", "beto ruiz", "Óscar Muñoz", "Zoe Íñiguez"}, true},
        {"canvas.csv", "102", Formato::canvas, ',', Codificacion::utf8, {"3001", "3002", "3003", "3099"},
         {"García, Ana", "Núñez, Beto", "Álvarez, Zoe", "Student, Test"}, false},
        {"canvas-es.csv", "", Formato::canvas, ';', Codificacion::utf8, {"4001", "4002"},
         {"Peña, Álvaro", "Ruiz, beto"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        const LecturaDeHoja l = leeHoja(fixture(c.archivo), c.columna);
        ASSERT_EQ(l.error, "");
        EXPECT_EQ(l.hoja.formato, c.formato);
        EXPECT_EQ(l.hoja.separador, c.separador);
        EXPECT_EQ(l.hoja.texto.codificacion, c.codificacion);
        EXPECT_EQ(l.hoja.columnaComentario.has_value(), c.comentario);
        std::vector<std::string> numeros, nombres;
        for (const Participante& p : participantesDe(l.hoja)) {
            numeros.push_back(p.numero);
            nombres.push_back(p.nombre);
        }
        EXPECT_EQ(numeros, c.numeros);
        EXPECT_EQ(nombres, c.nombres);
    }
}

TEST(Hoja, CanvasAssignmentByTitleOrId)
{
    const std::string canvas = fixture("canvas.csv");
    // An assignment may be asked for by its id, its title, or the full heading with both, and each
    // way leads to the same heading in tarea. With no choice among several, or with one that
    // matches none, the message lists the headings available so that the user can copy one.
    const struct {
        const char* columna;
        const char* tarea;
        const char* error;
    } casos[] = {
        {"101", "Práctica 1: Gauss (101)", ""},
        {"Práctica 2: inversa", "Práctica 2: inversa (102)", ""},
        {"Práctica 2: inversa (102)", "Práctica 2: inversa (102)", ""},
        {"", "", "la hoja de Canvas tiene 2 tareas («Práctica 1: Gauss (101)», «Práctica 2: inversa (102)»): hay que "
                 "decir cuál"},
        {"103", "", "la hoja de Canvas no tiene la tarea «103»; tiene «Práctica 1: Gauss (101)», «Práctica 2: "
                    "inversa (102)»"},
        {"Current Score", "", "la hoja de Canvas no tiene la tarea «Current Score»; tiene «Práctica 1: Gauss (101)», "
                              "«Práctica 2: inversa (102)»"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        const LecturaDeHoja l = leeHoja(canvas, c.columna);
        EXPECT_EQ(l.error, c.error);
        if (l.error.empty()) {
            EXPECT_EQ(l.hoja.tarea, c.tarea);
        }
    }
    const LecturaDeHoja l = leeHoja(canvas, "101");
    ASSERT_TRUE(l.hoja.puntos);
    // The points possible are held as decimalDe reads them, digits without the separator: a cell
    // of 10.00 gives 1000.
    EXPECT_EQ(l.hoja.puntos->mantisa, 1000);
    EXPECT_EQ(l.hoja.primerAlumno, 3u);
}

TEST(Hoja, WhatIsNoSheetToFillSaysSo)
{
    // The rows below keep pointers into this string through c_str(), so it must outlive the table
    // and stay unmodified.
    const std::string noEs = "no es una hoja de calificaciones de Moodle (con las columnas «Identificador», "
                             "«Calificación» y «Última modificación (calificación)», o «Identifier», «Grade» y «Last "
                             "modified (grade)») ni de Canvas (con «Student», «ID» y «Section»)";
    // The expected message tells how far the reading got. Headings of neither platform give the
    // general message. Once the platform is recognised, the message names the precise obstacle: a
    // scale in place of points, a missing column or row, a maximum that is not a number, or a
    // read-only assignment. The bytes are std::string because the last row contains a null.
    const struct {
        std::string bytes;
        const char* error;
    } casos[] = {
        {"", noEs.c_str()},
        {"archivo,veredicto,alumno\r\nAna/r.txt,correcto,Ana\r\n", noEs.c_str()},
        {"Identifier,Grade\nParticipant 1,\n", noEs.c_str()},
        {"Student,ID,Section\nx,1,A\n", noEs.c_str()},
        {"Identifier,Grade,Scale,Last modified (grade)\nParticipant 1,,Bien,-\n",
         "la tarea se califica con una escala (la columna «Scale»), no con puntos: no hay calificación que poner"},
        {"Identificador,Calificación,Última modificación (calificación)\nParticipante 1,,-\n",
         "a la hoja de Moodle le falta la columna «Calificación máxima»"},
        {"Identifier,Grade,Maximum Grade,Last modified (grade)\nParticipant 1,,diez,-\n",
         "la calificación máxima de «Participant 1», «diez», no es un número"},
        {"Student,ID,SIS Login ID,Section,Tarea (5)\nAna,1,a,A,\n",
         "a la hoja de Canvas le falta la fila «Points Possible»"},
        {"Student,ID,SIS Login ID,Section,Notas\n    Points Possible,,,,\n",
         "la hoja de Canvas no tiene ninguna tarea (una columna «Nombre (id)»)"},
        {"Student,ID,SIS Login ID,Section,Tarea (5)\n    Points Possible,,,,(read only)\n",
         "la columna «Tarea (5)» es de solo lectura en Canvas"},
        {"Student,ID,SIS Login ID,Section,Tarea (5)\n    Points Possible,,,,\n",
         "los puntos de «Tarea (5)», «», no son un número"},
        {"Identifier,Grade\0"s, "la hoja no se puede leer: no es texto: tiene bytes nulos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(leeHoja(c.bytes, "").error, c.error);
    }
}

TEST(Relleno, NothingFilledGivesTheSameBytes)
{
    for (const char* archivo : HOJAS) {
        SCOPED_TRACE(archivo);
        const std::string bytes = fixture(archivo);
        // One column serves for every sheet in the list: the Moodle ones are read without error
        // although it names no column of theirs.
        const LecturaDeHoja l = leeHoja(bytes, "101");
        ASSERT_EQ(l.error, "");
        EXPECT_EQ(hojaRellena(l.hoja, {}), bytes);
        // A participant left as the sheet had it is no change either.
        std::vector<Calificacion> igual;
        // An entry with neither grade nor comment must count as no change. Rewriting its cells,
        // even with the same values, could alter their quoting and so their bytes.
        for (const Participante& p : participantesDe(l.hoja))
            igual.push_back({p.registro, std::nullopt, std::nullopt});
        EXPECT_EQ(hojaRellena(l.hoja, igual), bytes);
    }
}

TEST(Relleno, OnlyTheCellsFilledChange)
{
    // The parte is what was achieved out of the total: {2, 3} on a maximum of "10,00" gives 6,67,
    // quoted because the comma also separates the fields. A comment is written after "opfilas: ",
    // with <, > and & escaped as HTML. It follows the teacher's text after a <br>, and replaces
    // what an earlier run had put there, so running again does not pile up comments.
    const struct {
        std::string hoja;
        const char* columna;
        Calificacion::Parte parte;
        std::optional<std::string> comentario;
        std::string rellena;
    } casos[] = {
        // The grade in the row's maximum, quoted as Moodle's writer quoted it.
        {"Identificador,Calificación,Calificación máxima,Última modificación (calificación),"
         "Comentarios de retroalimentación\nParticipante 7,,\"10,00\",-,\n",
         "", {2, 3}, "bien, casi", "Identificador,Calificación,Calificación máxima,Última modificación "
         "(calificación),Comentarios de retroalimentación\nParticipante 7,\"6,67\",\"10,00\",-,\"opfilas: bien, casi\"\n"},
        // A cell quoted stays quoted; quotes and line breaks are quoted.
        {"Identifier;Grade;Maximum Grade;Last modified (grade);Feedback comments\r\n"
         "Participant 7;\"\";100;-;\"x\"\r\n",
         "", {1, 1}, "dice \"no\"\ny <b> & más", "Identifier;Grade;Maximum Grade;Last modified (grade);Feedback "
         "comments\r\nParticipant 7;\"100\";100;-;\"x<br>opfilas: dice \"\"no\"\"\ny &lt;b&gt; &amp; más\"\r\n"},
        // A row cut short gets the fields it lacks; a last line without its end keeps it so.
        {"Identifier,Grade,Maximum Grade,Last modified (grade),Online text,Feedback comments\n"
         "Participant 7,,10.00,-",
         "", {0, 1}, "mal", "Identifier,Grade,Maximum Grade,Last modified (grade),Online text,Feedback comments\n"
         "Participant 7,0.00,10.00,-,,opfilas: mal"},
        // No comment column: only the grade.
        {"Identifier,Grade,Maximum grade,Last modified (grade)\nParticipant 7,,10.00,-\n", "", {1, 2}, "ok",
         "Identifier,Grade,Maximum grade,Last modified (grade)\nParticipant 7,5.00,10.00,-\n"},
        // Canvas: the points possible give the scale; no comment is written.
        {"Student,ID,SIS Login ID,Section,A (1),B (2)\n,,,,Manual Posting,\n    Points Possible,,,,5,(read only)\n"
         "\"G, A\",9,g,S,,x\n",
         "1", {1, 3}, "no va", "Student,ID,SIS Login ID,Section,A (1),B (2)\n,,,,Manual Posting,\n    Points "
         "Possible,,,,5,(read only)\n\"G, A\",9,g,S,1.67,x\n"},
        // Windows-1252 stays Windows-1252.
        {"Identificador;Calificaci\xF3n;Calificaci\xF3n m\xE1xima;\xDAltima modificaci\xF3n (calificaci\xF3n);"
         "Comentarios de retroalimentaci\xF3n\r\nParticipante 7;;10,00;-;\r\n",
         "", {1, 1}, "¡Muy bien! Ω", "Identificador;Calificaci\xF3n;Calificaci\xF3n m\xE1xima;\xDAltima modificaci\xF3n"
         " (calificaci\xF3n);Comentarios de retroalimentaci\xF3n\r\nParticipante 7;10,00;10,00;-;opfilas: \xA1Muy bien! ?\r\n"},
        // The teacher's comment stays; what an earlier run wrote after it goes.
        {"Identifier,Grade,Maximum Grade,Last modified (grade),Feedback comments\n"
         "Participant 7,,10,-,<p>Bien</p><br>opfilas: incorrecto\n",
         "", {1, 1}, "correcto", "Identifier,Grade,Maximum Grade,Last modified (grade),Feedback comments\n"
         "Participant 7,10,10,-,<p>Bien</p><br>opfilas: correcto\n"},
        {"Identifier,Grade,Maximum Grade,Last modified (grade),Feedback comments\n"
         "Participant 7,,10,-,opfilas: incorrecto\n",
         "", {1, 1}, "correcto", "Identifier,Grade,Maximum Grade,Last modified (grade),Feedback comments\n"
         "Participant 7,10,10,-,opfilas: correcto\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoja);
        const LecturaDeHoja l = leeHoja(c.hoja, c.columna);
        ASSERT_EQ(l.error, "");
        const std::vector<Participante> p = participantesDe(l.hoja);
        // Guards p[0] below, and also checks that the Canvas rows above the students, "Manual
        // Posting" and "Points Possible", are not taken for participants.
        ASSERT_EQ(p.size(), 1u);
        // The registro from participantesDe ties a grade to its row, so it has to come from this
        // same reading of the sheet. Comparing the whole text shows that no other cell, line end
        // or quote has moved.
        EXPECT_EQ(hojaRellena(l.hoja, {{p[0].registro, c.parte, c.comentario}}), c.rellena);
    }
}

TEST(Relleno, UTF16SheetsAreFilledInUTF16)
{
    const std::string bytes = fixture("moodle-es-unicode.txt");
    const LecturaDeHoja l = leeHoja(bytes, "");
    ASSERT_EQ(l.error, "");
    const std::vector<Participante> p = participantesDe(l.hoja);
    const std::string rellena = hojaRellena(l.hoja, {{p[0].registro, Calificacion::Parte{1, 2}, "la mitad"}});
    // The result is decoded again so that the cells can be searched for as UTF-8. Finding utf16le
    // here also shows that the mark was written back.
    const Texto t = textoDe(rellena);
    EXPECT_EQ(t.codificacion, Codificacion::utf16le);
    // Half of 10,00 is 5,00, and it stands without quotes because this sheet is separated by tabs.
    // The tabs on both sides make sure that whole cells are matched.
    EXPECT_NE(t.texto.find("Participante 20001\tÁlvaro Peña\talvaro.pena@example.es\tEnviado para calificar\t5,00\t"
                           "10,00\t"),
              std::string::npos);
    EXPECT_NE(t.texto.find("\topfilas: la mitad\r\n"), std::string::npos);
}

TEST(Html, TheTextBoxAsTheAnswersLines)
{
    // Each block or <br> ends a line, blank lines vanish and the spaces around a line are trimmed,
    // &nbsp; included. A line break in the source is only a space among paragraphs, so "1\n2"
    // gives "1 2", but it counts inside <pre> and in a page whose body is plain text. Scripts,
    // styles and Canvas's heading are left out. Unknown or impossible entities, such as &foo; or
    // &#xD800;, stay as typed, and a text without markup returns unchanged, CRLF included.
    const struct {
        const char* html;
        const char* lineas;
    } casos[] = {
        // Moodle's download of the online text.
        {"<!DOCTYPE html><html><head><meta charset=\"UTF-8\"></head><body><p>0</p><p>matriz.txt</p>\n<p>3</p>"
         "</body></html>",
         "0\nmatriz.txt\n3\n"},
        {"<p>0<br>matriz.txt<BR />2&nbsp;</p><p><br></p><p> -1 </p>", "0\nmatriz.txt\n2\n-1\n"},
        // Canvas's page of a text entry: the heading names the assignment and the student.
        {"<html><head><title>Tarea: Ana</title></head><body>\n<h1>Tarea: Ana</h1>\n<div style=\"width: 600px\">\n"
         "  <p>0</p><p>m.txt</p>\n</div>\n</body>\n</html>",
         "0\nm.txt\n"},
        {"<p>&lt;1&gt; &amp; &#8722;3 &#x41; &foo; &#0; &#xD800; a&b</p>", "<1> & \xE2\x88\x92" "3 A &foo; &#0; &#xD800; a&b\n"},
        {"<script>alert('<p>x</p>')</SCRIPT><p>1</p><style>p{}</style>2", "1\n2\n"},
        {"<ul><li>1</li><li>2</li></ul><p>3<b", "1\n2\n3\n"},
        {"0\r\nm.txt\r\n", "0\r\nm.txt\r\n"},
        // Moodle's download of a text typed in the plain text area: its page, the text as typed.
        {"<!DOCTYPE html><html><head><meta charset=\"UTF-8\"></head><body>0\r\nmatriz.txt\r\n  3\r\n\r\n1</body></html>",
         "0\nmatriz.txt\n3\n1\n"},
        {"<p>x</p><PRE>0\nm.txt\n</pre>1\n2<p>3</p>", "x\n0\nm.txt\n1 2\n3\n"},
        // A block that opens starts a line, closed or not.
        {"0<p>m.txt<div>3</div>1<li>2", "0\nm.txt\n3\n1\n2\n"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(lineasDeHtml(c.html), c.lineas);
    }
}

using RellenoAleatorio = Aleatoria;

// Sheets changed at random, byte by byte: whatever is read as a sheet is
// written back as it came, and what is not is refused in words.
TEST_F(RellenoAleatorio, WhatIsReadGoesBackAsItCame)
{
    std::uniform_int_distribution<int> byte(0, 255);
    // Bytes that mean something in a sheet: separators, quotes, line ends, digits and the letters
    // of "Participante". Drawing from them breaks the structure far more often than drawing from
    // all 256 values.
    const std::string bytesRaros = ",;\t\"\r\n 0123456789.,Participante()";
    for (const char* archivo : HOJAS) {
        const std::string original = fixture(archivo);
        for (int vez = 0; vez < 200; ++vez) {
            std::string bytes = original;
            // From 1 to 8 changes. As the parity of vez also picks the kind of byte below, even
            // rounds make 1, 3, 5 or 7 changes with any byte, and odd rounds 2, 4, 6 or 8 with the
            // chosen ones.
            const int cambios = 1 + vez % 8;
            for (int k = 0; k < cambios; ++k) {
                // The upper bound needs a sheet that is not empty, since size() - 1 would wrap
                // around at zero.
                const std::size_t donde = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(azar);
                bytes[donde] = vez % 2 == 0 ? static_cast<char>(byte(azar))
                                            : bytesRaros[static_cast<std::size_t>(byte(azar)) % bytesRaros.size()];
            }
            caso(bytes);
            const LecturaDeHoja l = leeHoja(bytes, "101");
            // A damaged sheet may rightly be refused, and then there is nothing to write back. The
            // checks below apply to those still read as sheets.
            if (!l.error.empty())
                continue;
            ASSERT_EQ(hojaRellena(l.hoja, {}), bytes);
            std::vector<Calificacion> todas;
            for (const Participante& p : participantesDe(l.hoja))
                todas.push_back({p.registro, Calificacion::Parte{1, 3}, "c"});
            // Filling every row and reading the result again shows that the cells written did not
            // break the sheet: a missing quote or separator would give an error or another number
            // of participants.
            const LecturaDeHoja otra = leeHoja(hojaRellena(l.hoja, todas), "101");
            ASSERT_EQ(otra.error, "");
            ASSERT_EQ(participantesDe(otra.hoja).size(), todas.size());
        }
    }
}
