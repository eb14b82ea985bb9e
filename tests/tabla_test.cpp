// The writers of the results: the table aligned by code points, not bytes;
// the CSV quoted as RFC 4180 says, its numbers as numbers; Excel's variant.
#include "grader/csv.h"
#include "grader/tabla.h"
#include "services/utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace corrector;

namespace {

Veredicto repetida(Juicio juicio, int pasos, std::optional<int> metaEn, std::vector<std::string> notas)
{
    Veredicto v;
    v.juicio = juicio;
    v.repetida = true;
    v.pasos = pasos;
    v.metaEn = metaEn;
    v.logradas = metaEn ? 3 : 1;
    v.columnas = 3;
    v.notas = std::move(notas);
    v.operaciones = {"F₁ ↔ F₃", "deshacer"};
    return v;
}

std::vector<Corregido> resultados()
{
    return {
        {"Ángela Núñez/respuestas.txt", "Ángela Núñez", repetida(Juicio::correcto, 7, 7, {})},
        {"Bo/r.txt", "Bo", repetida(Juicio::incorrecto, 12, std::nullopt, {"otra matriz: 2×2, no 3×3", "matriz tecleada"})},
        {"suelto, \"raro\".txt", "", sinCalificar("es una imagen PNG")},
        {"=HIPERVINCULO(x).txt", "-Ana", repetida(Juicio::correcto, 1, 0, {})},
    };
}

std::vector<std::string> lineasDe(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
        lineas.push_back(l);
    return lineas;
}

// Where, in code points, a column's text starts on a line.
std::size_t columnaDe(const std::string& linea, const std::string& texto)
{
    const std::size_t byte = linea.find(texto);
    return byte == std::string::npos ? std::string::npos : puntosDeCodigo(linea.substr(0, byte));
}

} // namespace

TEST(Tabla, ColumnsAlignByCodePoints)
{
    const std::vector<std::string> lineas = lineasDe(tablaEnTexto(resultados(), false));
    ASSERT_EQ(lineas.size(), 7u);
    const std::size_t veredicto = columnaDe(lineas[0], "veredicto");
    const std::size_t notas = columnaDe(lineas[0], "notas");
    EXPECT_EQ(columnaDe(lineas[1], "correcto"), veredicto) << lineas[1];
    EXPECT_EQ(columnaDe(lineas[2], "incorrecto"), veredicto) << lineas[2];
    EXPECT_EQ(columnaDe(lineas[3], "error"), veredicto) << lineas[3];
    EXPECT_EQ(columnaDe(lineas[2], "otra matriz: 2×2, no 3×3; matriz tecleada"), notas);
    EXPECT_EQ(columnaDe(lineas[3], "es una imagen PNG"), notas);
    // Numbers end where their heading ends; an error has none.
    const std::size_t finDePasos = columnaDe(lineas[0], "pasos") + 5;
    EXPECT_EQ(columnaDe(lineas[2], "12") + 2, finDePasos) << lineas[2];
    EXPECT_EQ(columnaDe(lineas[1], " 7 ") + 2, finDePasos) << lineas[1];
    EXPECT_NE(lineas[1].find("3 de 3"), std::string::npos);
    EXPECT_NE(lineas[3].find("—"), std::string::npos);
    for (const std::string& l : lineas)
        EXPECT_TRUE(l.empty() || l.back() != ' ') << "«" << l << "»";
    EXPECT_EQ(lineas[5], "");
    EXPECT_EQ(lineas[6], "Total: 4 archivos; correcto: 2, incorrecto: 1, error: 1");
}

// Names as macOS writes them (accents decomposed) and names in wide
// characters: the verdict starts in the same column of the screen.
TEST(Tabla, ColumnsAlignByTheWidthOnTheScreen)
{
    const std::vector<Corregido> nombres = {
        {"Jose\xCC\x81 Nu\xCC\x81n\xCC\x83""ez/r.txt", "Jose\xCC\x81 Nu\xCC\x81n\xCC\x83""ez", repetida(Juicio::correcto, 7, 7, {})},
        {"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez/r.txt", "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez", repetida(Juicio::correcto, 7, 7, {})},
        {"\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99/r.txt", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", repetida(Juicio::incorrecto, 7, 7, {})},
        {"Bo/r.txt", "Bo", sinCalificar("vacío")},
    };
    const std::vector<std::string> lineas = lineasDe(tablaEnTexto(nombres, false));
    const auto enPantalla = [](const std::string& linea, const std::string& texto) {
        const std::size_t byte = linea.find(texto);
        return byte == std::string::npos ? std::string::npos : anchoEnPantalla(linea.substr(0, byte));
    };
    const std::size_t veredicto = enPantalla(lineas[0], "veredicto"), pasos = enPantalla(lineas[0], "pasos");
    EXPECT_EQ(enPantalla(lineas[1], "correcto"), veredicto) << lineas[1];
    EXPECT_EQ(enPantalla(lineas[2], "correcto"), veredicto) << lineas[2];
    EXPECT_EQ(enPantalla(lineas[3], "incorrecto"), veredicto) << lineas[3];
    EXPECT_EQ(enPantalla(lineas[4], "error"), veredicto) << lineas[4];
    // The composed and the decomposed names give lines of the same width.
    EXPECT_EQ(anchoEnPantalla(lineas[1]), anchoEnPantalla(lineas[2]));
    EXPECT_EQ(enPantalla(lineas[1], "7"), pasos + 4) << lineas[1];
}

TEST(Tabla, TheDetailListsEachFilesStepsNumbered)
{
    const std::string texto = tablaEnTexto({resultados()[0], resultados()[2]}, true);
    const std::string detalle = texto.substr(texto.find("error: 1\n") + 9);
    EXPECT_EQ(detalle, "\nÁngela Núñez/respuestas.txt:\n   1. F₁ ↔ F₃\n   2. deshacer\n"
                       "\nsuelto, \"raro\".txt:\n   (ningún paso)\n");
}

TEST(Tabla, ANameThatWouldBreakALineIsShownOnOne)
{
    const std::string texto = tablaEnTexto({{"a\nb\x01\xFF.txt", "", sinCalificar("vacío")}}, false);
    EXPECT_EQ(lineasDe(texto).size(), 4u);
    EXPECT_NE(texto.find("a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD.txt"), std::string::npos);
}

TEST(Csv, QuotedAsRfc4180WithNumbersAsNumbersAndNoFormulas)
{
    EXPECT_EQ(tablaEnCsv(resultados(), Dialecto::rfc4180, false),
              "archivo,veredicto,alumno,pasos,meta_en,progreso,columnas,deshaceres,rechazos,notas\r\n"
              "Ángela Núñez/respuestas.txt,correcto,Ángela Núñez,7,7,3,3,0,0,\r\n"
              "Bo/r.txt,incorrecto,Bo,12,,1,3,0,0,\"otra matriz: 2×2, no 3×3; matriz tecleada\"\r\n"
              "\"suelto, \"\"raro\"\".txt\",error,,,,,,,,es una imagen PNG\r\n"
              "'=HIPERVINCULO(x).txt,correcto,'-Ana,1,0,3,3,0,0,\r\n");
}

TEST(Csv, ForExcelSemicolonsAMarkAndNoFormulas)
{
    const std::string csv = tablaEnCsv(resultados(), Dialecto::excel, true);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> lineas = lineasDe(csv.substr(3));
    EXPECT_EQ(lineas[0], "archivo;veredicto;alumno;pasos;meta_en;progreso;columnas;deshaceres;rechazos;notas;operaciones\r");
    EXPECT_EQ(lineas[1], "Ángela Núñez/respuestas.txt;correcto;Ángela Núñez;7;7;3;3;0;0;;\"F₁ ↔ F₃");
    EXPECT_EQ(lineas[2], "deshacer\"\r");
    EXPECT_EQ(lineas[3], "Bo/r.txt;incorrecto;Bo;12;;1;3;0;0;\"otra matriz: 2×2, no 3×3; matriz tecleada\";\"F₁ ↔ F₃");
    EXPECT_EQ(lineas[5], "\"suelto, \"\"raro\"\".txt\";error;;;;;;;;es una imagen PNG;\r");
    EXPECT_EQ(lineas[6], "'=HIPERVINCULO(x).txt;correcto;'-Ana;1;0;3;3;0;0;;\"F₁ ↔ F₃");
}

TEST(Tabla, AClassSaysTheExerciseEachFileWasGradedOn)
{
    std::vector<Corregido> r = resultados();
    r[0].ejercicio = "ejercicio-07";
    r[1].ejercicio = "ej-12-k3q.txt";
    const std::vector<std::string> lineas = lineasDe(tablaEnTexto(r, false, true));
    const std::size_t ejercicio = columnaDe(lineas[0], "ejercicio");
    EXPECT_LT(columnaDe(lineas[0], "alumno"), ejercicio);
    EXPECT_LT(ejercicio, columnaDe(lineas[0], "veredicto"));
    EXPECT_EQ(columnaDe(lineas[1], "ejercicio-07"), ejercicio) << lineas[1];
    EXPECT_EQ(columnaDe(lineas[2], "ej-12-k3q.txt"), ejercicio) << lineas[2];
    EXPECT_EQ(columnaDe(lineas[3], "—"), ejercicio) << lineas[3]; // graded on none
    EXPECT_EQ(columnaDe(lineas[1], "correcto"), columnaDe(lineas[0], "veredicto"));

    EXPECT_EQ(tablaEnCsv({r[0], r[2]}, Dialecto::rfc4180, false, true),
              "archivo,veredicto,alumno,ejercicio,pasos,meta_en,progreso,columnas,deshaceres,rechazos,notas\r\n"
              "Ángela Núñez/respuestas.txt,correcto,Ángela Núñez,ejercicio-07,7,7,3,3,0,0,\r\n"
              "\"suelto, \"\"raro\"\".txt\",error,,,,,,,,,es una imagen PNG\r\n");
}

TEST(Tabla, PlatformDownloadsAddTheParticipantsNumber)
{
    std::vector<Corregido> r = {
        {"Zoe Ruiz_3_assignsubmission_file/r.txt", "Zoe Ruiz", repetida(Juicio::correcto, 7, 7, {}), "", "3"},
        {"Álvaro Peña_1_assignsubmission_file/r.txt", "Álvaro Peña", repetida(Juicio::correcto, 7, 7, {}), "", "1"},
        {"suelto.txt", "", sinCalificar("vacío")},
        {"beto_2_assignsubmission_file/r.txt", "beto", repetida(Juicio::correcto, 7, 7, {}), "", "2"},
        {"Óscar_4_assignsubmission_file/r.txt", "Óscar", repetida(Juicio::correcto, 7, 7, {}), "", "4"},
    };
    // As a Spanish reader sorts names: accents and case do not reorder.
    std::vector<std::string> sinRespuestas;
    ordena(r, sinRespuestas);
    std::vector<std::string> alumnos;
    for (const Corregido& c : r)
        alumnos.push_back(c.alumno);
    EXPECT_EQ(alumnos, (std::vector<std::string>{"", "Álvaro Peña", "beto", "Óscar", "Zoe Ruiz"}));

    const std::vector<std::string> tabla = lineasDe(tablaEnTexto(r, false));
    EXPECT_EQ(columnaDe(tabla[0], "participante"), columnaDe(tabla[0], "alumno") + puntosDeCodigo("Álvaro Peña  "));
    EXPECT_NE(tabla[1].find("—"), std::string::npos);
    const std::vector<std::string> csv = lineasDe(tablaEnCsv(r, Dialecto::rfc4180, false));
    EXPECT_TRUE(csv[0].starts_with("archivo,veredicto,alumno,participante,pasos,")) << csv[0];
    EXPECT_TRUE(csv[1].starts_with("suelto.txt,error,,,,")) << csv[1];
    EXPECT_TRUE(csv[2].starts_with("Álvaro Peña_1_assignsubmission_file/r.txt,correcto,Álvaro Peña,1,7,")) << csv[2];
    // Without a platform's names, the columns are as they were.
    EXPECT_EQ(lineasDe(tablaEnCsv(resultados(), Dialecto::rfc4180, false))[0],
              "archivo,veredicto,alumno,pasos,meta_en,progreso,columnas,deshaceres,rechazos,notas\r");
}
