/*
 * Gives the tests captured runs, matrices built from rows of fractions and read back into them,
 * random cases that can be replayed, and a temporary folder. capturaSalida is resultadoDe with the
 * status dropped. Filas holds copies of the entries, so rows taken with filasDe stay as they were
 * when the Matr changes later.
 */
#include "ayuda.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "runner/ejecutor.h"

#include <cstdlib>

Resultado resultadoDe(const std::function<void()>& f)
{
    Resultado r;
    r.estado = ejecutaCapturando(f, r.salida);
    return r;
}

std::string capturaSalida(const std::function<void()>& f) { return resultadoDe(f).salida; }

std::uint64_t memoriaDeLasPruebas()
{
    const char* valor = std::getenv("OPFILAS_MEMORIA");
    // Text that does not begin with a number gives 0 too, the same as when the variable is not
    // set.
    return valor != nullptr ? std::strtoull(valor, nullptr, 10) : 0;
}

namespace {

std::uint32_t semillaPrueba()
{
    const char* valor = std::getenv("OPFILAS_SEMILLA");
    return valor != nullptr ? static_cast<std::uint32_t>(std::strtoul(valor, nullptr, 10)) : 20261223u;
}

} // namespace

// Members are set in the order the class declares them, semilla before azar, so the generator is
// seeded with a value already set.
Aleatoria::Aleatoria() : semilla(semillaPrueba()), azar(semilla) {}

// Replaces the text of the input before it, so it must be called before the expectations on the
// new one for TearDown to show the right matrix.
void Aleatoria::caso(const Filas& filas)
{
    actual.clear();
    for (const auto& fila : filas) {
        for (const rac& r : fila)
            actual += " " + texto(r);
        actual += "\n";
    }
}

void Aleatoria::TearDown()
{
    if (HasFailure())
        ADD_FAILURE() << "replay with OPFILAS_SEMILLA=" << semilla << "; the last input was:\n" << actual;
}

// Each row must hold at least cols entries. cols is passed apart because an empty filas has no row
// to measure.
Matr matrizDe(const Filas& filas, int cols)
{
    Matr A = creaMatr(static_cast<int>(filas.size()), cols);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int j = 0; j < cols; ++j)
            A[i][j] = filas[i][static_cast<std::size_t>(j)];
    return A;
}

Filas enteros(const std::vector<std::vector<int>>& v)
{
    Filas f;
    for (const auto& fila : v) {
        // Added before the numbers, so an empty row of v still becomes a row.
        f.emplace_back();
        for (const int x : fila)
            f.back().push_back({x, 1});
    }
    return f;
}

Filas filasDe(Matr A, int m, int n)
{
    Filas filas(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
        filas[static_cast<std::size_t>(i)].assign(A[i], A[i] + n);
    return filas;
}

bool operator==(const rac& a, const rac& b) { return a.num == b.num && a.den == b.den; }

std::string texto(const rac& r) { return std::to_string(r.num) + "/" + std::to_string(r.den); }

// gtest prints values through this when an expectation on rac fails.
void PrintTo(const rac& r, std::ostream* os) { *os << texto(r); }

std::string leeTodo(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream bytes;
    // A file that is empty or cannot be opened puts nothing in here, and the result is an empty
    // string.
    bytes << f.rdbuf();
    return bytes.str();
}

void ConCarpeta::SetUp()
{
    // The process and the test in the name: tests run at once in several processes.
    raiz = std::filesystem::temp_directory_path() /
           ("opfilas-prueba-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before its TearDown may have left this folder, and the system can give the
    // same process number again.
    std::filesystem::remove_all(raiz);
    std::filesystem::create_directories(raiz);
}

void ConCarpeta::TearDown() { std::filesystem::remove_all(raiz); }

void ConCarpeta::escribe(const std::filesystem::path& relativa, const std::string& bytes)
{
    std::filesystem::create_directories((raiz / relativa).parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // escribe returns.
    std::ofstream(raiz / relativa, std::ios::binary) << bytes;
}
