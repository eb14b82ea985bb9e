// argumentosEnUtf8, of services/plataforma.h, in a file of its own: with it
// comes the system library that splits the wide command line, which the
// program needs only when it is given arguments.
#include "services/plataforma.h"

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>

namespace {

// A name that holds a lone surrogate has no UTF-8: it comes out with
// U+FFFD in its place, and names no file.
std::string utf8DeAncho(const wchar_t* ancho)
{
    const int largo = WideCharToMultiByte(CP_UTF8, 0, ancho, -1, nullptr, 0, nullptr, nullptr);
    if (largo <= 1)
        return "";
    std::string texto(static_cast<std::size_t>(largo), '\0');
    WideCharToMultiByte(CP_UTF8, 0, ancho, -1, texto.data(), largo, nullptr, nullptr);
    texto.pop_back();
    return texto;
}

} // namespace
#endif

std::vector<std::string> argumentosEnUtf8(int argc, char** argv)
{
#if defined(_WIN32)
    int cuantos = 0;
    if (wchar_t** anchos = CommandLineToArgvW(GetCommandLineW(), &cuantos); anchos != nullptr) {
        std::vector<std::string> argumentos;
        for (int k = 1; k < cuantos; ++k)
            argumentos.push_back(utf8DeAncho(anchos[k]));
        LocalFree(anchos);
        return argumentos;
    }
#endif
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}
