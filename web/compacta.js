// Copies the page's own files into its folder without their comments and
// spaces, as the folder's size is counted: scripts through emscripten's own
// parser and printer (acorn and its terser; nothing from the network), with
// only names inside functions shortened, since the scripts share the global
// scope; the style sheet and the HTML by their comments and indentation.
// Where emscripten's tools are missing, the files are copied as they are.
// Usage: node compacta.js EMSCRIPTEN_ROOT OUTPUT_DIR FILE...
const fs = require('fs');
const path = require('path');

function cargaHerramientas(raiz) {
    try {
        return { acorn: require('acorn'), terser: require(path.join(raiz, 'third_party', 'terser')) };
    } catch (error) {
        console.error('compacta.js: copied as they are (' + error.message.split('\n')[0] + ')');
        return null;
    }
}

function compactaScript(texto, { acorn, terser }) {
    const arbol = terser.AST_Node.from_mozilla_ast(acorn.parse(texto, { ecmaVersion: 2020 }));
    const nombres = { toplevel: false };
    arbol.figure_out_scope();
    arbol.compute_char_frequency(nombres);
    arbol.mangle_names(nombres);
    return arbol.print_to_string({ beautify: false }) + '\n';
}

// Strings hold no comment marks or braces in the style sheet; a space only
// goes where it separates words.
function compactaEstilo(texto) {
    return texto.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
                .replace(/ ?([{};,>]) ?/g, '$1').replace(/;}/g, '}').trim() + '\n';
}

// Only the comments and the indentation: the page has no <pre> or
// <textarea> with text of its own.
function compactaHtml(texto) {
    return texto.replace(/<!--[\s\S]*?-->/g, '').replace(/^[ \t]+/gm, '').replace(/\n{2,}/g, '\n');
}

function compacta(archivo, texto, herramientas) {
    if (!herramientas)
        return texto;
    switch (path.extname(archivo)) {
    case '.js': return compactaScript(texto, herramientas);
    case '.css': return compactaEstilo(texto);
    case '.html': return compactaHtml(texto);
    default: return texto;
    }
}

const [raiz, salida, ...archivos] = process.argv.slice(2);
const herramientas = cargaHerramientas(raiz);
fs.mkdirSync(salida, { recursive: true });
for (const archivo of archivos)
    fs.writeFileSync(path.join(salida, path.basename(archivo)),
                     compacta(archivo, fs.readFileSync(archivo, 'utf8'), herramientas));
