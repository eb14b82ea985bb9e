// The bytes of an answers file: what editors and shells save is read as
// meant; what is not text is refused with its reason, never replayed.
#include "runner/respuestas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace std::string_literals;

TEST(Respuestas, TextIsReadAsMeant)
{
    const struct {
        std::string bytes;
        const char* texto;
        const char* nota;
    } casos[] = {
        {"0\nm.txt\n0\n", "0\nm.txt\n0\n", ""},
        {"0\r\nm.txt\r\n0\r\n", "0\r\nm.txt\r\n0\r\n", ""}, // the program strips the CR itself
        {"\xEF\xBB\xBF" "0\nm\n", "0\nm\n", "marca BOM de UTF-8 quitada"},
        {"\xFF\xFE" "0\0\n\0m\0\xED\0\n\0"s, "0\nm\xC3\xAD\n", "convertido de UTF-16 LE"},
        {"\xFE\xFF" "\0" "0\0\n\0m\0\xED\0\n"s, "0\nm\xC3\xAD\n", "convertido de UTF-16 BE"},
        // A pair of surrogates: U+1F600, four bytes of UTF-8.
        {"\xFF\xFE" "\x3D\xD8\x00\xDE\n\0"s, "\xF0\x9F\x98\x80\n", "convertido de UTF-16 LE"},
        {"nombre con tilde: matr\xC3\xADz.txt\n", "nombre con tilde: matr\xC3\xADz.txt\n", ""},
        // Saved in Windows's ANSI code page: its bytes, as the program reads them.
        {"0\nmatr\xEDz.txt\n", "0\nmatr\xEDz.txt\n", "no es UTF-8: leído tal cual"},
        {"0\n\xC0\xB0\n", "0\n\xC0\xB0\n", "no es UTF-8: leído tal cual"},
        {"\xFF" "0\n", "\xFF" "0\n", "no es UTF-8: leído tal cual"}, // no mark: as it is
        // Near a data file, or indented in part, they are answers still.
        {"1\n2 2\n1 0\n0 1\n0\n", "1\n2 2\n1 0\n0 1\n0\n", ""},
        {"3 3\n2 1 1\n", "3 3\n2 1 1\n", ""},
        {"0\n m.txt\n", "0\n m.txt\n", ""},
    };
    for (const auto& c : casos) {
        const Respuestas r = textoDeRespuestas(c.bytes);
        EXPECT_EQ(r.error, "") << c.bytes;
        EXPECT_EQ(r.texto, c.texto) << c.bytes;
        EXPECT_EQ(r.nota, c.nota) << c.bytes;
    }
}

TEST(Respuestas, WhatIsNotAnAnswersFileIsRefusedWithItsReason)
{
    const struct {
        std::string bytes;
        const char* error;
    } casos[] = {
        {"", "vacío"},
        {"\xEF\xBB\xBF", "vacío"},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "es una imagen PNG"},
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "es una imagen JPEG"},
        {"GIF89a\x01\0"s, "es una imagen GIF"},
        {"%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", "es un PDF"},
        {"PK\x03\x04\x14\0\x06\0"s, "es un archivo ZIP (¿un documento de Word o de LibreOffice?)"},
        {"0\nm\0.txt\n0\n"s, "no es texto: tiene bytes nulos"},
        {"0\0\n\0m\0\n\0"s, "no es texto: tiene bytes nulos (¿UTF-16 sin marca BOM?)"},
        {"\xFF\xFE" "0\0\n"s, "UTF-16 mal formado"},               // a unit cut in half
        {"\xFF\xFE" "\x00\xDE\n\0"s, "UTF-16 mal formado"},        // a lone low surrogate
        {"\xFF\xFE" "\x3D\xD8\n\0"s, "UTF-16 mal formado"},        // a high one without its pair
        {"\xFF\xFE" "0\0\0\0\n\0"s, "no es texto: tiene bytes nulos"},
        {std::string(TAMANO_MAXIMO_RESPUESTAS + 1, '\n'), "más de 1 MiB: no es un archivo de respuestas"},
        // Files a student hands in for the answers, said as what they are.
        {"\n\nOPERACIONES ELEMENTALES CON MATRICES CUYOS ELEMENTOS (ENTRADAS) SON ENTEROS O RACIONALES\n",
         "es la transcripción (la salida de opfilas), no el archivo de respuestas"},
        {"3 3\n2 1 1\n1 3 2\n1 0 0\n", "es un archivo de datos (una matriz 3×3), no el archivo de respuestas"},
        {"2  3\r\n1.1    2.3  3\r\n\r\n4.5 6 -7/11\r\n", "es un archivo de datos (una matriz 2×3), no el archivo de respuestas"},
        {"   0\n   matriz.txt\n\t3\n", "cada línea empieza con espacios (sangría): opfilas rechaza así cada respuesta"},
        // What a Mac's TextEdit saves by default, and a platform's page for a link handed in.
        {"{\\rtf1\\ansi\\ansicpg1252\\cocoartf2709\n{\\fonttbl}\n0\\\nmatriz.txt\\\n}",
         "es un documento RTF (¿guardado con TextEdit o WordPad?), no texto sin formato"},
        {"<html><head><meta http-equiv=\"refresh\" content=\"0; url=https://example.com/r.txt\"></head></html>",
         "es una página web (HTML), no el archivo de respuestas"},
        {"\r\n<!DOCTYPE HTML>\r\n<html lang=\"es\"><body>0<br>matriz.txt</body></html>",
         "es una página web (HTML), no el archivo de respuestas"},
    };
    for (const auto& c : casos) {
        const Respuestas r = textoDeRespuestas(c.bytes);
        EXPECT_EQ(r.error, c.error) << c.bytes.substr(0, 20);
        EXPECT_EQ(r.texto, "") << c.bytes.substr(0, 20);
    }
    EXPECT_EQ(textoDeRespuestas(std::string(TAMANO_MAXIMO_RESPUESTAS, '\n')).error, "");
}

TEST(Respuestas, TheProgramsOwnTranscriptIsTold)
{
    std::ifstream f(std::string(OPFILAS_FUENTE) + "/examples/ejercicio/esperado.txt", std::ios::binary);
    std::ostringstream transcripcion;
    transcripcion << f.rdbuf();
    ASSERT_FALSE(transcripcion.str().empty());
    EXPECT_EQ(textoDeRespuestas(transcripcion.str()).error,
              "es la transcripción (la salida de opfilas), no el archivo de respuestas");
}
