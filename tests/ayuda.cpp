#include "ayuda.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

Resultado enHijo(const std::function<void()>& f)
{
    std::fflush(stdout);
    int tubo[2];
    if (pipe(tubo) != 0)
        return {"pipe failed", -1};
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[1]);
        f();
        std::fflush(stdout);
        _exit(0);
    }
    close(tubo[1]);
    std::string salida;
    char bloque[4096];
    ssize_t leidos;
    while ((leidos = read(tubo[0], bloque, sizeof bloque)) > 0)
        salida.append(bloque, static_cast<std::size_t>(leidos));
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return {salida, WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado)};
}

std::string capturaSalida(const std::function<void()>& f)
{
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::uint32_t semillaPrueba()
{
    const char* valor = std::getenv("OPFILAS_SEMILLA");
    return valor != nullptr ? static_cast<std::uint32_t>(std::strtoul(valor, nullptr, 10)) : 20261223u;
}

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
