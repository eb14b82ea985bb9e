// The built program as a process: output that cannot be written, data files
// that announce more than any memory, and limits on the address space. Each
// run has its own folder, so the tests may run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Corrida {
    std::string salida, errores;
    int estado = -1; // the exit status, or 128 + the signal that ended it
    long picoKB = 0; // the peak resident memory
};

std::string lee(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribe(const std::string& ruta, const std::string& bytes)
{
    std::ofstream(ruta, std::ios::binary) << bytes;
}

class Proceso : public testing::Test {
protected:
    std::string carpeta;

    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/opfilas-proceso-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
    }
    void TearDown() override { std::system(("rm -rf '" + carpeta + "'").c_str()); }

    std::string ruta(const std::string& nombre) const { return carpeta + "/" + nombre; }

    // The program on these answers, from the test's folder, its standard
    // output in a file unless enHijo, run in the child just before the
    // program starts, sends it elsewhere.
    Corrida corre(const std::string& tecleado, const std::function<void()>& enHijo = [] {})
    {
        escribe(ruta("tecleado"), tecleado);
        const pid_t hijo = fork();
        if (hijo == 0) {
            if (chdir(carpeta.c_str()) != 0)
                _exit(120);
            const int entrada = open("tecleado", O_RDONLY);
            const int salida = open("salida", O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errores = open("errores", O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (entrada < 0 || salida < 0 || errores < 0)
                _exit(121);
            dup2(entrada, 0);
            dup2(salida, 1);
            dup2(errores, 2);
            close(entrada);
            close(salida);
            close(errores);
            enHijo();
            execl(OPFILAS_PROGRAMA, "opfilas", static_cast<char*>(nullptr));
            _exit(122);
        }
        Corrida c;
        int estado = 0;
        rusage uso{};
        if (hijo < 0 || wait4(hijo, &estado, 0, &uso) != hijo)
            return c;
        c.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        c.picoKB = uso.ru_maxrss;
        c.salida = lee(ruta("salida"));
        c.errores = lee(ruta("errores"));
        return c;
    }
};

// A session that prints well over a pipe's buffer: a 60 x 60 matrix of
// fractions, four times.
std::string sesionLarga(const std::string& carpeta)
{
    std::string datos = "60 60\n";
    for (int k = 0; k < 3600; ++k)
        datos += std::to_string(k % 97 - 48) + "/" + std::to_string(k % 7 + 1) + (k % 60 == 59 ? "\n" : " ");
    escribe(carpeta + "/grande.txt", datos);
    return "0\ngrande.txt\n1\n1\n3\n-1\n3\n1\n2\n0\n";
}

// In the child: standard output a pipe whose reader has gone, SIGPIPE as given.
void sinLector(void (*senal)(int))
{
    int tubo[2];
    if (pipe(tubo) != 0)
        _exit(123);
    dup2(tubo[1], 1);
    close(tubo[0]);
    close(tubo[1]);
    std::signal(SIGPIPE, senal);
}

std::string lineaDeError(int error) { return std::string("opfilas: error al escribir la salida: ") + std::strerror(error) + "\n"; }

using Salida = Proceso;
using Memoria = Proceso;

TEST_F(Salida, EveryWriteSucceeding)
{
    const Corrida c = corre(sesionLarga(carpeta));
    EXPECT_EQ(c.estado, 0);
    EXPECT_EQ(c.errores, "");
    EXPECT_GT(c.salida.size(), 100000u);
}

// A transcript that lost bytes is not one that ended well: status 2, and
// one line on standard error, at every end of the run.
TEST_F(Salida, LostOutputIsStatusTwoWithOneLine)
{
    const std::string larga = sesionLarga(carpeta);
    escribe(ruta("ejemplo.txt"), "2 2\n65536 1\n1 65536\n");
    const struct {
        const char* nombre;
        std::string tecleado;
        int error;
        std::function<void()> enHijo;
    } casos[] = {
        {"a full disk", larga, ENOSPC, [] { dup2(open("/dev/full", O_WRONLY), 1); }},
        {"a full disk, then an overflow", "0\nejemplo.txt\n1\n1\n65536\n", ENOSPC,
         [] { dup2(open("/dev/full", O_WRONLY), 1); }},
        {"a full disk, then the end of input", "1\n", ENOSPC, [] { dup2(open("/dev/full", O_WRONLY), 1); }},
        {"standard output closed", larga, EBADF, [] { close(1); }},
        {"the reader gone, SIGPIPE ignored", larga, EPIPE, [] { sinLector(SIG_IGN); }},
        {"a file-size limit, SIGXFSZ ignored", larga, EFBIG,
         [] {
             rlimit limite{4096, 4096};
             setrlimit(RLIMIT_FSIZE, &limite);
             std::signal(SIGXFSZ, SIG_IGN);
         }},
        {"a non-blocking pipe that is never read", larga, EAGAIN,
         [] {
             int tubo[2];
             if (pipe(tubo) != 0)
                 _exit(123);
             fcntl(tubo[1], F_SETFL, O_NONBLOCK);
             dup2(tubo[1], 1);
             close(tubo[1]); // the read end stays open, unread
         }},
    };
    for (const auto& c : casos) {
        const Corrida r = corre(c.tecleado, c.enHijo);
        EXPECT_EQ(r.estado, 2) << c.nombre;
        EXPECT_EQ(r.errores, lineaDeError(c.error)) << c.nombre;
        if (c.error == EFBIG) {
            EXPECT_EQ(r.salida.size(), 4096u) << "what the limit let be written";
        }
    }
}

// SIGPIPE left as it is: the run is killed by it, as any program is.
TEST_F(Salida, ReaderGoneWithSigpipeKills)
{
    const Corrida r = corre(sesionLarga(carpeta), [] { sinLector(SIG_DFL); });
    EXPECT_EQ(r.estado, 128 + SIGPIPE);
    EXPECT_EQ(r.errores, "");
}

// The memory of this machine, which no process on it may pass, or what
// OPFILAS_MEMORIA says when that is more (the tests as on a larger machine);
// 0 when the system does not say.
std::uint64_t memoriaDeLaMaquina()
{
    const long paginas = sysconf(_SC_PHYS_PAGES), tamPagina = sysconf(_SC_PAGESIZE);
    std::uint64_t memoria =
        paginas > 0 && tamPagina > 0 ? static_cast<std::uint64_t>(paginas) * static_cast<std::uint64_t>(tamPagina) : 0;
    if (const char* valor = std::getenv("OPFILAS_MEMORIA"); valor != nullptr)
        memoria = std::max<std::uint64_t>(memoria, std::strtoull(valor, nullptr, 10));
    return memoria;
}

// A few bytes that announce more than the machine's memory: refused before
// anything is made, at once. For rows of n entries: twice as many rows as
// make the two matrices pass the memory counted at their least (a row
// pointer, and a block of the entries and 8 bytes of header, 32 at least),
// so that no count a little short lets them be made, or as many as can be
// announced; and the largest dimensions, beyond any memory.
TEST_F(Memoria, HugeDimensionsRefusedBeforeAnyAllocation)
{
    const std::uint64_t memoria = memoriaDeLaMaquina();
    if (memoria == 0)
        GTEST_SKIP() << "the system does not say how much memory it has";
    const std::uint64_t MAXIMO = 2147483647;
    std::vector<std::string> dimensiones{"2147483647 2147483647"};
    for (const std::uint64_t n : {99u, 1u, 2147483647u}) {
        const std::uint64_t porFila = 8 + std::max<std::uint64_t>(32, 8 * n + 8), filas = memoria / (2 * porFila) + 1;
        if (filas <= MAXIMO)
            dimensiones.push_back(std::to_string(std::min(2 * filas, MAXIMO)) + " " + std::to_string(n));
    }
    for (const std::string& d : dimensiones) {
        escribe(ruta("datos.txt"), d + "\n1\n");
        const Corrida r = corre("0\ndatos.txt\n");
        const std::string m = d.substr(0, d.find(' ')), n = d.substr(d.find(' ') + 1);
        EXPECT_TRUE(r.salida.ends_with(" m = " + m + "    n = " + n + "\n\n MEMORIA INSUFICIENTE.\n\n")) << d << ":\n"
                                                                                                      << r.salida;
        EXPECT_EQ(r.estado, 1) << d;
        EXPECT_EQ(r.errores, "") << d;
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(r.picoKB, 16 * 1024) << d; // a few MB: nothing was made
#endif
    }
}

// Under a limit on the address space, wherever storage runs out, the run
// prints all it prints without a limit (where the storage only makes a road
// faster), or what it had printed and then the line of no memory; never an
// abort. The limits rise from where the program first starts, in steps.
class LimiteDeMemoria : public Proceso {
protected:
    struct Resumen {
        int sinMemoria = 0, completas = 0;
        std::vector<std::string> finales; // what preceded each line of no memory
    };

    Resumen recorre(const std::string& tecleado, long desdeKB, long pasoKB, int pasos)
    {
        const Corrida libre = corre(tecleado);
        EXPECT_EQ(libre.estado, 0);
        const std::string SIN_MEMORIA = "\n MEMORIA INSUFICIENTE.\n\n";
        Resumen resumen;
        bool arranco = false;
        for (int k = 0; k < pasos && resumen.completas < 3; ++k) {
            const rlim_t bytes = static_cast<rlim_t>(desdeKB + k * pasoKB) * 1024;
            const Corrida r = corre(tecleado, [bytes] {
                rlimit limite{bytes, bytes};
                setrlimit(RLIMIT_AS, &limite);
            });
            // Below some limit the loader cannot start the program, or the
            // data file cannot be opened: from its dimensions on, the run
            // is the program's own.
            arranco = arranco || r.salida.find(" m = ") != std::string::npos;
            if (!arranco)
                continue;
            const std::string nombre = "limit " + std::to_string(bytes / 1024) + " KB";
            if (r.estado == 0) {
                EXPECT_TRUE(r.salida == libre.salida) << nombre << ": not the whole output";
                ++resumen.completas;
                continue;
            }
            EXPECT_EQ(r.estado, 1) << nombre << "\n" << r.errores;
            EXPECT_TRUE(r.salida.ends_with(SIN_MEMORIA)) << nombre;
            const std::string antes = r.salida.substr(0, r.salida.size() - std::min(r.salida.size(), SIN_MEMORIA.size()));
            EXPECT_TRUE(libre.salida.starts_with(antes)) << nombre;
            resumen.finales.push_back(antes.substr(antes.size() - std::min<std::size_t>(antes.size(), 40)));
            ++resumen.sinMemoria;
        }
        EXPECT_GT(resumen.completas, 0) << "no limit was high enough";
        return resumen;
    }

    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit";
#endif
        Proceso::SetUp();
    }
};

bool algunoTermina(const std::vector<std::string>& finales, const std::string& texto)
{
    for (const std::string& f : finales)
        if (f.ends_with(texto))
            return true;
    return false;
}

// One row of a million entries: the matrices, the widths of the first
// print, its row buffer, the integer road's scratch, the second print.
TEST_F(LimiteDeMemoria, ALongRowPrintedAndReduced)
{
    std::string datos = "1 1000000\n";
    for (int k = 0; k < 1000000; ++k)
        datos += k % 10 == 0 ? "3 " : "1 ";
    escribe(ruta("fila.txt"), datos);
    const Resumen r = recorre("0\nfila.txt\n100\n", 4 * 1024, 1024, 200);
    EXPECT_TRUE(algunoTermina(r.finales, "n = 1000000\n")) << "the matrices were always had";
    EXPECT_TRUE(algunoTermina(r.finales, "n = 1000000\n\n")) << "the first print never ran out";
}

// The inverse: its augmented matrix, then the road's scratch.
TEST_F(LimiteDeMemoria, AnInverse)
{
    std::string datos = "150 150\n";
    for (int i = 0; i < 150; ++i)
        for (int j = 0; j < 150; ++j)
            datos += (i == j ? "2" : (j == i + 1 || j + 1 == i) ? "1" : "0") + std::string(j == 149 ? "\n" : " ");
    escribe(ruta("cuadrada.txt"), datos);
    const Resumen r = recorre("0\ncuadrada.txt\n200\n", 4 * 1024, 64, 400);
    EXPECT_TRUE(algunoTermina(r.finales, "-1, 0, ..., 3  ?  ")) << "the inverse never ran out";
}

} // namespace
