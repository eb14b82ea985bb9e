// Whole sessions in this process, through the harness the fuzzers use: a
// refused data file leaves nothing open however often it comes, and storage
// refused anywhere ends the run with the documented line or not at all.
#include "ayuda.h"
#include "runner/ejecutor.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <sys/resource.h>

namespace {

int descriptoresAbiertos()
{
    DIR* d = opendir("/proc/self/fd");
    if (d == nullptr)
        return -1;
    int cuantos = 0;
    while (readdir(d) != nullptr)
        ++cuantos;
    closedir(d);
    return cuantos;
}

const std::string SIN_MEMORIA = "\n MEMORIA INSUFICIENTE.\n\n";

} // namespace

// A fuzzer runs such sessions by the million in one process: each must give
// back the data file it opened, on every path that refuses it.
TEST(Arnes, RefusedDataFilesLeaveNothingOpen)
{
    rlimit limite{64, 64};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limite), 0);
    escribeArchivo("dimensiones", "0 3\n1 2 3\n");
    escribeArchivo("memoria", "2147483647 2147483647\n1\n");
    escribeArchivo("entrada", "2 2\n1 2\n3 x\n");
    const struct {
        const char* nombre;
        std::string final;
    } casos[] = {
        {"dimensiones", " m = 0    n = 3\n\n ERROR: m y n deben ser enteros positivos.\n\n"},
        {"memoria", " m = 2147483647    n = 2147483647\n" + SIN_MEMORIA},
        {"entrada", " m = 2    n = 2\nERROR: la cadena  x  NO es un racional.\n\n"},
        {"inexistente", "\nArchivo  inexistente  inexistente.\n\n"},
    };
    const int antes = descriptoresAbiertos();
    for (const auto& c : casos) {
        for (int vez = 0; vez < 1000; ++vez) {
            std::string salida;
            ASSERT_EQ(ejecutaTecleado("0\n" + std::string(c.nombre) + "\n", &salida), 1) << c.nombre << ", run " << vez;
            ASSERT_TRUE(salida.ends_with(c.final)) << c.nombre << ", run " << vez << ":\n" << salida;
        }
    }
    EXPECT_EQ(descriptoresAbiertos(), antes);
}

// Whichever allocation of a session is refused, the run either ends with
// the line of no memory after what it had printed, or, where the storage
// only makes a road faster (a printed row's buffer, the integer road's
// scratch), prints exactly what it prints with all of it.
TEST(Arnes, EveryRefusedAllocationEndsCleanly)
{
    escribeArchivo("entera", "3 3\n2 1 1\n4 -6 0\n-2 7 2\n");
    escribeArchivo("fracciones", "2 3\n1/2 2 3\n-4, 5/3, 6\n");
    const char* sesiones[] = {"0\nentera\n200\n", "0\nentera\n2\n1\n3\n2\n100\n", "0\nfracciones\n1\n1\n2\n-1\n100\n",
                              "1\n2\n2\n1\n2\n3\n4\n3\n1\n2\n200\n"};
    for (const char* tecleado : sesiones) {
        std::string entera;
        ASSERT_EQ(ejecutaTecleado(tecleado, &entera), 0) << tecleado;
        const long pedidas = reservasPedidas();
        int completas = 0;
        for (long cual = 0; cual < pedidas; ++cual) {
            niegaReserva(cual);
            std::string salida;
            const int estado = ejecutaTecleado(tecleado, &salida);
            niegaReserva(-1);
            const std::string nombre = std::string(tecleado) + "allocation " + std::to_string(cual) + " refused";
            if (estado == 0) {
                ASSERT_EQ(salida, entera) << nombre;
                ++completas;
                continue;
            }
            ASSERT_EQ(estado, 1) << nombre;
            ASSERT_TRUE(salida.ends_with(SIN_MEMORIA)) << nombre << ":\n" << salida;
            ASSERT_TRUE(entera.starts_with(salida.substr(0, salida.size() - SIN_MEMORIA.size()))) << nombre << ":\n" << salida;
        }
        // Every print has its row buffer; every reduction has its road.
        EXPECT_GE(completas, 2) << tecleado;
        EXPECT_LT(completas, pedidas) << tecleado;
    }
}
