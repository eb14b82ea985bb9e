// The memory a run may take, at its limit: what a matrix costs as the
// allocator gives it, the two matrices of the start and the augmented
// matrix of the inverse each refused one block over the memory and taken
// when they just fit, and the limit of the control groups read from a tree
// made here.
#include "ayuda.h"
#include "runner/ejecutor.h"
#include "services/plataforma.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define ASIGNADOR_GLIBC 1
#endif

namespace {

const std::string SIN_MEMORIA = "\n MEMORIA INSUFICIENTE.\n\n";

// Each test sets the memory of the process as it needs; after it, the
// memory the tests were given again.
class MemoriaFijada : public testing::Test {
protected:
    void TearDown() override { fijaMemoriaDelProceso(memoriaDeLasPruebas()); }
};

} // namespace

#if defined(ASIGNADOR_GLIBC)
// The block counted for a request is the one glibc's allocator gives: what
// it lets be used, and its header. A free block reused for the request may
// be up to one smallest block larger, when what is left of it could not be
// a block of its own: so the count is never more than the allocator takes.
TEST(BloqueDeMemoria, AsTheAllocatorGivesIt)
{
    std::vector<std::size_t> pedidos;
    for (std::size_t pedido = 0; pedido <= 600; ++pedido)
        pedidos.push_back(pedido);
    for (const std::size_t pedido : {1000u, 8000u, 8008u, 8009u, 65536u})
        pedidos.push_back(pedido);
    for (const std::size_t pedido : pedidos) {
        void* bloque = std::malloc(pedido);
        ASSERT_NE(bloque, nullptr);
        const std::size_t dado = malloc_usable_size(bloque) + 8;
        EXPECT_LE(bloqueDeMemoria(pedido), dado) << pedido << " bytes";
        EXPECT_GT(bloqueDeMemoria(pedido) + 32, dado) << pedido << " bytes";
        EXPECT_EQ(bloqueDeMemoria(pedido) % 16, 0u) << pedido << " bytes";
        std::free(bloque);
    }
}
#endif

// What a matrix takes: the array of row pointers and each row's block, each
// at least 32 bytes, a multiple of 16 with its 8 bytes of header.
TEST(CosteMatr, TheRowPointersAndEachRowsBlock)
{
    const struct {
        int filas, cols;
        std::uint64_t coste;
    } casos[] = {
        {0, 0, 32},
        {1, 1, 32 + 32},
        {2, 2, 32 + 2 * 32},
        {2, 3, 32 + 2 * 32},
        {3, 2, 32 + 3 * 32},
        {2, 4, 32 + 2 * 48},
        {5, 5, 48 + 5 * 48},
        {1000, 1000, 8016 + 1000 * 8016},
        {2147483647, 1, 17179869184 + 2147483647ull * 32},
        {1, 2147483647, 32 + 17179869184},
        {2147483647, 2147483647, UINT64_MAX}, // beyond any memory
        {-1, 3, UINT64_MAX},
        {3, -1, UINT64_MAX},
    };
    for (const auto& c : casos)
        EXPECT_EQ(costeMatr(c.filas, c.cols), c.coste) << c.filas << " x " << c.cols;
}

// A matrix that just fits is made; one byte more than the memory, none is.
TEST_F(MemoriaFijada, CreaMatrAtTheLimit)
{
    fijaMemoriaDelProceso(96); // 2 x 3
    EXPECT_NE(creaMatr(2, 3), nullptr);
    EXPECT_EQ(creaMatr(2, 4), nullptr);
    fijaMemoriaDelProceso(95);
    EXPECT_EQ(creaMatr(2, 3), nullptr);
    EXPECT_NE(creaMatr(1, 3), nullptr);

    // 2147483647 rows of one entry take 86 GB.
    fijaMemoriaDelProceso(16ull << 30);
    EXPECT_EQ(creaMatr(2147483647, 1), nullptr);
}

// The start makes the working matrix and the backup, 96 bytes each for
// 2 x 2; the inverse then makes [A | I], 128 bytes, beside them. Each is
// refused, with the line of no memory and nothing after it, as soon as the
// memory falls short of all it would then hold; where all fits, the session
// is the one without any limit.
TEST_F(MemoriaFijada, TheStartAndTheInverseAtTheLimit)
{
    escribeArchivo("limite-2x2", "2 2\n2 1\n1 1\n");
    const std::string tecleado = "0\nlimite-2x2\n200\n";
    std::string libre;
    ASSERT_EQ(ejecutaTecleado(tecleado, &libre), 0);
    ASSERT_TRUE(libre.ends_with(" Inversa.\n\n   1  -1\n  -1   2\n\n")) << libre;

    const std::string alEmpezar = " m = 2    n = 2\n", alInvertir = "-1, 0, ..., 3  ?  ";
    const struct {
        std::uint64_t memoria;
        const char* final; // nullptr: the whole session
    } casos[] = {
        {2 * 96 + 128, nullptr},
        {2 * 96 + 128 - 1, alInvertir.c_str()},
        {2 * 96 + 128 - 16, alInvertir.c_str()}, // one block over
        {2 * 96, alInvertir.c_str()},
        {2 * 96 - 1, alEmpezar.c_str()},
        {2 * 96 - 16, alEmpezar.c_str()},
    };
    for (const auto& c : casos) {
        fijaMemoriaDelProceso(c.memoria);
        std::string salida;
        const int estado = ejecutaTecleado(tecleado, &salida);
        if (c.final == nullptr) {
            EXPECT_EQ(estado, 0) << c.memoria << " bytes";
            EXPECT_EQ(salida, libre) << c.memoria << " bytes";
            continue;
        }
        EXPECT_EQ(estado, 1) << c.memoria << " bytes";
        EXPECT_TRUE(salida.ends_with(c.final + SIN_MEMORIA)) << c.memoria << " bytes:\n" << salida;
        EXPECT_TRUE(libre.starts_with(salida.substr(0, salida.size() - SIN_MEMORIA.size()))) << c.memoria << " bytes";
    }
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

namespace {

// A tree like /sys/fs/cgroup, and the file that names the groups, in a
// folder of its own.
class ArbolDeGrupos : public testing::Test {
protected:
    std::string raiz;

    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/opfilas-grupos-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        raiz = plantilla;
    }
    void TearDown() override { std::system(("rm -rf '" + raiz + "'").c_str()); }

    void escribe(const std::string& ruta, const std::string& texto)
    {
        for (std::size_t barra = ruta.find('/'); barra != std::string::npos; barra = ruta.find('/', barra + 1))
            mkdir((raiz + "/" + ruta.substr(0, barra)).c_str(), 0700);
        std::FILE* f = std::fopen((raiz + "/" + ruta).c_str(), "w");
        ASSERT_NE(f, nullptr) << ruta;
        std::fputs(texto.c_str(), f);
        std::fclose(f);
    }
};

} // namespace

// A group is held to its own limit and to those of the groups above it,
// under either version; the smallest counts, and "max" or no file is none.
TEST_F(ArbolDeGrupos, TheSmallestLimitOfTheGroupAndThoseAboveIt)
{
    const struct {
        const char* nombre;
        const char* grupos; // nullptr: no such file
        std::vector<std::pair<std::string, std::string>> archivos;
        std::uint64_t limite;
    } casos[] = {
        {"version 2, the group's own", "0::/a/b\n", {{"a/b/memory.max", "5000\n"}, {"a/memory.max", "max\n"}}, 5000},
        {"version 2, a group above",
         "0::/a/b\n",
         {{"a/b/memory.max", "max\n"}, {"a/memory.max", "7000\n"}, {"memory.max", "9000\n"}},
         7000},
        {"version 2, no limit", "0::/a/b\n", {{"a/b/memory.max", "max\n"}}, UINT64_MAX},
        {"version 2, the root group", "0::/\n", {{"memory.max", "3000\n"}}, 3000},
        {"version 2, a trailing slash", "0::/a/\n", {{"a/memory.max", "1234\n"}}, 1234},
        {"version 1's memory controller, a group above",
         "4:memory:/x/y\n2:cpu:/x\n",
         {{"memory/x/y/memory.limit_in_bytes", "9223372036854771712\n"},
          {"memory/x/memory.limit_in_bytes", "6000\n"},
          {"x/y/memory.max", "10\n"}},
         6000},
        {"version 1, controllers joined", "5:cpuacct,memory:/x\n", {{"memory/x/memory.limit_in_bytes", "4000\n"}}, 4000},
        {"both versions, the smaller",
         "4:memory:/x\n0::/a\n",
         {{"memory/x/memory.limit_in_bytes", "8000\n"}, {"a/memory.max", "2500\n"}},
         2500},
        {"other controllers and a broken line", "1:name=systemd:/\nroto\n3:cpu:/\n", {{"memory.max", "10\n"}},
         UINT64_MAX},
        {"no file of groups", nullptr, {{"memory.max", "10\n"}}, UINT64_MAX},
    };
    int caso = 0;
    for (const auto& c : casos) {
        const std::string arbol = "caso" + std::to_string(caso++);
        for (const auto& [ruta, texto] : c.archivos)
            escribe(arbol + "/fs/" + ruta, texto);
        if (c.grupos != nullptr)
            escribe(arbol + "/cgroup", c.grupos);
        EXPECT_EQ(limiteDeLosGrupos((raiz + "/" + arbol + "/cgroup").c_str(), (raiz + "/" + arbol + "/fs").c_str()),
                  c.limite)
            << c.nombre;
    }
}

#endif
