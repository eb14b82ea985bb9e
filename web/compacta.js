// Copies the page's own files into its folder without their comments and
// spaces, as the folder's size is counted: scripts through emscripten's own
// parser and printer (acorn and its terser; nothing from the network), with
// only names inside functions shortened, since the scripts share the global
// scope; the style sheet and the HTML by their comments and indentation.
// Where emscripten's tools are missing, the files are copied as they are.
// Usage: node compacta.js EMSCRIPTEN_ROOT OUTPUT_DIR FILE...
const fs = require('fs');
const path = require('path');

// Emscripten's own acorn, or the system's one it uses (Debian's, on NODE_PATH).
function cargaAcorn(raiz) {
    try {
        return require(path.join(raiz, 'node_modules', 'acorn'));
    } catch {
        return require('acorn');
    }
}

function cargaHerramientas(raiz) {
    try {
        return { acorn: cargaAcorn(raiz), terser: require(path.join(raiz, 'third_party', 'terser')) };
    } catch (error) {
        console.error('compacta.js: copied as they are (' + error.message.split('\n')[0] + ')');
        return null;
    }
}

const leeScript = (texto, acorn) => acorn.parse(texto, { ecmaVersion: 2020 });

// Emscripten's terser predates BigInt literals and would drop them: given as
// a name it never shortens, it prints them as they were written.
function conLiteralesGrandes(nodo) {
    if (nodo && typeof nodo === 'object') {
        if (nodo.type === 'Literal' && typeof nodo.value === 'bigint')
            return { type: 'Identifier', name: nodo.raw, start: nodo.start, end: nodo.end };
        for (const clave of Object.keys(nodo))
            nodo[clave] = conLiteralesGrandes(nodo[clave]);
    }
    return nodo;
}

// The same tree but for positions, how a literal was written, shorthand
// properties and the shortened names; the names of properties must stay.
const ignoradas = new Set(['start', 'end', 'loc', 'range', 'raw', 'shorthand']);
function diferencia(a, b, camino, esNombre) {
    if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null)
        return a === b ? null : camino;
    if (Array.isArray(a) !== Array.isArray(b) || (Array.isArray(a) && a.length !== b.length) || a.type !== b.type)
        return camino;
    if (a instanceof RegExp || b instanceof RegExp)
        return String(a) === String(b) ? null : camino;
    for (const clave of new Set([...Object.keys(a), ...Object.keys(b)])) {
        if (ignoradas.has(clave) || (clave === 'name' && a.type === 'Identifier' && !esNombre))
            continue;
        const propio = (clave === 'property' && !a.computed) || (clave === 'key' && !a.computed);
        const encontrada = diferencia(a[clave], b[clave], camino + '.' + clave, propio);
        if (encontrada)
            return encontrada;
    }
    return null;
}

function acortado(texto, { acorn, terser }) {
    const arbol = terser.AST_Node.from_mozilla_ast(conLiteralesGrandes(leeScript(texto, acorn)));
    const nombres = { toplevel: false };
    arbol.figure_out_scope();
    arbol.compute_char_frequency(nombres);
    arbol.mangle_names(nombres);
    return arbol.print_to_string({ beautify: false }) + '\n';
}

// A script the tools cannot shorten to the same meaning stops the build.
function compactaScript(texto, herramientas, archivo) {
    try {
        const compactado = acortado(texto, herramientas);
        const cambio = diferencia(leeScript(texto, herramientas.acorn), leeScript(compactado, herramientas.acorn), 'programa', false);
        if (!cambio)
            return compactado;
        console.error('compacta.js: ' + archivo + ' would not mean the same compacted (' + cambio + ')');
    } catch (error) {
        console.error('compacta.js: ' + archivo + ' cannot be compacted: ' + error.message);
    }
    process.exit(1);
}

// Strings hold no comment marks or braces in the style sheet; a space only
// goes where it separates words (never after a colon, in a selector either).
function compactaEstilo(texto) {
    return texto.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
                .replace(/ ?([{};,>]) ?/g, '$1').replace(/: /g, ':').replace(/;}/g, '}').trim() + '\n';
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
    case '.js': return compactaScript(texto, herramientas, archivo);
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
