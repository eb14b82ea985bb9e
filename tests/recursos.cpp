// A Windows program of the Windows test: what the system itself reads of
// executables' resources, one line each, in UTF-8, after the file's name:
// the version numbers, the version strings and the sizes of its icon's
// images.
// Usage: recursos.exe PROGRAM.exe...
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* texto)
{
    const int largo = WideCharToMultiByte(CP_UTF8, 0, texto, -1, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(largo > 0 ? largo : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto, -1, s.data(), largo, nullptr, nullptr);
    s.resize(s.size() - 1);
    return s;
}

// The file being read, before each of its lines.
std::string quien;

void numeros(const char* nombre, DWORD altos, DWORD bajos)
{
    std::printf("%s: %s %d.%d.%d.%d\n", quien.c_str(), nombre, HIWORD(altos), LOWORD(altos), HIWORD(bajos),
                LOWORD(bajos));
}

void version(const wchar_t* programa)
{
    DWORD nada;
    const DWORD tamano = GetFileVersionInfoSizeW(programa, &nada);
    std::vector<char> datos(tamano);
    if (tamano == 0 || !GetFileVersionInfoW(programa, 0, tamano, datos.data())) {
        std::printf("%s: sin version\n", quien.c_str());
        return;
    }
    VS_FIXEDFILEINFO* fija;
    UINT largo;
    if (VerQueryValueW(datos.data(), L"\\", reinterpret_cast<void**>(&fija), &largo)) {
        numeros("FILEVERSION", fija->dwFileVersionMS, fija->dwFileVersionLS);
        numeros("PRODUCTVERSION", fija->dwProductVersionMS, fija->dwProductVersionLS);
    }
    // The strings of the first language the file lists, as Explorer shows them.
    WORD* idioma;
    if (!VerQueryValueW(datos.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&idioma), &largo) ||
        largo < 4)
        return;
    for (const wchar_t* clave : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                 L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t ruta[128];
        std::swprintf(ruta, 128, L"\\StringFileInfo\\%04x%04x\\%ls", idioma[0], idioma[1], clave);
        wchar_t* valor;
        if (VerQueryValueW(datos.data(), ruta, reinterpret_cast<void**>(&valor), &largo))
            std::printf("%s: %s=%s\n", quien.c_str(), utf8(clave).c_str(), utf8(valor).c_str());
    }
}

// The icon group's directory: a header of three words, then one entry of 14
// bytes per image, its width and height first.
void iconos(const wchar_t* programa)
{
    const HMODULE modulo = LoadLibraryExW(programa, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC grupo = modulo != nullptr ? FindResourceW(modulo, MAKEINTRESOURCEW(1), RT_GROUP_ICON) : nullptr;
    const auto* directorio = grupo != nullptr ? static_cast<const BYTE*>(LockResource(LoadResource(modulo, grupo)))
                                              : nullptr;
    if (directorio == nullptr) {
        std::printf("%s: sin icono\n", quien.c_str());
        return;
    }
    const int imagenes = directorio[4] | directorio[5] << 8;
    for (int i = 0; i < imagenes; ++i) {
        const BYTE* entrada = directorio + 6 + 14 * i;
        std::printf("%s: icono %dx%d, %d bits\n", quien.c_str(), entrada[0] == 0 ? 256 : entrada[0],
                    entrada[1] == 0 ? 256 : entrada[1], entrada[6] | entrada[7] << 8);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    for (int k = 1; k < argc; ++k) {
        quien = utf8(argv[k]);
        quien.erase(0, quien.find_last_of("/\\") + 1);
        version(argv[k]);
        iconos(argv[k]);
    }
    return 0;
}
