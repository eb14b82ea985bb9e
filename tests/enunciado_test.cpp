// The student's task text: the page's address that opens the exercise,
// read back as the page reads its fragment.
#include "generator/direccion.h"
#include "generator/programa.h"
#include "generator/textos.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

using namespace generador;

namespace {

// Built on the first call and shared by the tests that need it.
const ProgramaEnMemoria& programa()
{
    static const ProgramaEnMemoria p;
    return p;
}

// Of the letters, capitals alone are accepted: 'C' gives 12, while 'c' gives -1 and so makes
// decodificado fail the test on "%c3".
int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// decodeURIComponent's work on one value: nothing but unreserved and %XX
// is expected, so anything else fails the test.
std::string decodificado(const std::string& valor)
{
    std::string s;
    for (std::size_t k = 0; k < valor.size(); ++k) {
        if (valor[k] != '%') {
            EXPECT_EQ(std::string("&=#% +/?").find(valor[k]), std::string::npos) << valor;
            s += valor[k];
            continue;
        }
        // Two characters must follow the '%'. In "%4" the index 2 is not below the size 2, so both
        // halves are -1 and the expectation fails without reading past the end.
        const int alto = k + 2 < valor.size() ? valorHex(valor[k + 1]) : -1;
        const int bajo = k + 2 < valor.size() ? valorHex(valor[k + 2]) : -1;
        EXPECT_TRUE(alto >= 0 && bajo >= 0) << valor;
        // Works on bytes, not letters: "%C3" is 12 * 16 + 3 = 195 and "%B1" is 177, together the
        // UTF-8 of ñ.
        s += static_cast<char>(alto * 16 + bajo);
        k += 2;
    }
    return s;
}

// The fragment's pairs, after index.html#.
std::map<std::string, std::string> paresDe(const std::string& direccion)
{
    std::map<std::string, std::string> pares;
    const std::string prefijo = "index.html#";
    EXPECT_TRUE(direccion.starts_with(prefijo)) << direccion;
    // substr throws when its start is past the end; the min turns an address shorter than the
    // prefix into a failed expectation and an empty map.
    std::string resto = direccion.substr(std::min(prefijo.size(), direccion.size()));
    while (!resto.empty()) {
        const std::string par = resto.substr(0, resto.find('&'));
        // With no '&' left, par is the whole of resto and the loop ends; otherwise the '&' itself
        // is skipped.
        resto = par.size() < resto.size() ? resto.substr(par.size() + 1) : "";
        const std::size_t igual = par.find('=');
        EXPECT_NE(igual, std::string::npos) << direccion;
        // Decoding comes after the split, so a written %26 or %3D inside a value cannot be taken
        // for a separator.
        pares[decodificado(par.substr(0, igual))] = decodificado(par.substr(igual + 1));
    }
    return pares;
}

} // namespace

TEST(Enunciado, AValueInTheAddressReadsBackAsItWas)
{
    const struct {
        std::string valor, escrito;
    } casos[] = {
        {"ej-01-k3q.txt", "ej-01-k3q.txt"},
        {"a_b~c", "a_b~c"},
        {"dos palabras.txt", "dos%20palabras.txt"},
        {"a&meta=identidad#x", "a%26meta%3Didentidad%23x"},
        {"100%.txt", "100%25.txt"},
        {"año.txt", "a%C3%B1o.txt"},
        {"../fuera/x?y+z", "..%2Ffuera%2Fx%3Fy%2Bz"},
        {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(enLaDireccion(c.valor), c.escrito);
        EXPECT_EQ(decodificado(enLaDireccion(c.valor)), c.valor);
    }
    // A file name with '&' must stay one value: unescaped, "x y&z.txt" would split into a second
    // pair.
    EXPECT_EQ(paresDe(direccionDeLaPagina(Meta::escalonada, "x y&z.txt", true)),
              (std::map<std::string, std::string>{{"meta", "escalonada"}, {"archivo", "x y&z.txt"}, {"sistema", "1"}}));
}

// Every type's task gives, on a line of its own, the address that opens
// its data file with its goal; a system's asks for its solution too.
TEST(Enunciado, TheTaskGivesThePagesAddress)
{
    const std::vector<std::string> pedidos[] = {
        {"--filas", "3", "--columnas", "3"},
        {"--filas", "3", "--columnas", "4", "--objetivo", "escalonada", "--cantidad", "2"},
        {"--filas", "4", "--columnas", "4", "--objetivo", "triangular"},
        {"--filas", "3", "--columnas", "3", "--objetivo", "identidad"},
        {"--filas", "3", "--columnas", "4", "--tipo", "sistema-determinado"},
        {"--filas", "3", "--columnas", "5", "--tipo", "sistema-indeterminado", "--objetivo", "triangular"},
        {"--filas", "3", "--columnas", "3", "--tipo", "sistema-incompatible"},
        {"--filas", "2", "--columnas", "2", "--tipo", "inversa"},
    };
    // A copy, since the seed and the folder are added to it.
    for (std::vector<std::string> opciones : pedidos) {
        opciones.insert(opciones.end(), {"--semilla", "11", "carpeta"});
        const Lectura l = leePedido(opciones, 1);
        ASSERT_TRUE(std::holds_alternative<Pedido>(l)) << opciones[1];
        const Pedido& p = std::get<Pedido>(l);
        const Generacion g = generaEjercicios(p, programa());
        ASSERT_EQ(g.error, "");
        for (const Ejercicio& e : g.ejercicios) {
            const std::string texto = enunciadoDe(p, e, programa());
            // The newline and six spaces belong to the text sought, so an address in the middle of
            // a sentence does not count.
            const std::string linea = "\n      index.html#";
            const std::size_t desde = texto.find(linea);
            ASSERT_NE(desde, std::string::npos) << texto;
            EXPECT_EQ(texto.find(linea, desde + 1), std::string::npos) << "two addresses";
            // Steps over the newline and the indent: the text sought has 18 characters and the
            // prefix 11, so the address starts 7 after desde.
            const std::size_t inicio = desde + linea.size() - std::string("index.html#").size();
            const std::string direccion = texto.substr(inicio, texto.find('\n', inicio) - inicio);
            // Whole maps are compared, so a missing pair fails and so does an extra one, such as
            // sistema on a plain matrix.
            std::map<std::string, std::string> esperados{{"meta", nombreDeMeta(p.objetivo)}, {"archivo", e.archivo}};
            if (esSistema(p.tipo))
                esperados["sistema"] = "1";
            EXPECT_EQ(paresDe(direccion), esperados) << direccion;
            // Whoever opens the page without the address still finds the way.
            EXPECT_NE(texto.find("responde 0 a la primera pregunta"), std::string::npos);
        }
    }
}
