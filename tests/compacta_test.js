// The page's files as compacted into its folder (web/compacta.js): a script
// that does the same after it, its top-level names kept for the other
// scripts; a script the tools would change stops the build; the style sheet
// and the HTML without comments and spaces, their words kept.
// Usage: node compacta_test.js WEB_DIR EMSCRIPTEN_ROOT WORK_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { spawnSync } = require('child_process');
const { comprueba, termina } = require('./comprueba.js');

const [web, raiz, trabajo] = process.argv.slice(2);
fs.mkdirSync(trabajo, { recursive: true });
const carpeta = fs.mkdtempSync(path.join(trabajo, 'compacta-'));
const entrada = path.join(carpeta, 'entrada');
const salida = path.join(carpeta, 'salida');
fs.mkdirSync(entrada);

function compacta(nombre, texto) {
    fs.writeFileSync(path.join(entrada, nombre), texto);
    return spawnSync('node', [path.join(web, 'compacta.js'), raiz, salida, path.join(entrada, nombre)], { encoding: 'utf8' });
}

function compactado(nombre, texto) {
    const hecho = compacta(nombre, texto);
    assert.strictEqual(hecho.status, 0, hecho.stderr);
    return fs.readFileSync(path.join(salida, nombre), 'utf8');
}

// What the page's scripts write: a module on self, classes, BigInt, the
// newer syntax; the result through a top-level name another script calls.
const SCRIPT = `// A comment the folder does without.
const TOPE = 2147483646n;
function resultado(entrada) {
    'use strict';
    const { uno, dos = 2, ...resto } = entrada;
    class Caja {
        constructor(valor) { this.valor = valor; }
        get doble() { return this.valor * 2; }
        static de(...valores) { return valores.map(v => new Caja(v)); }
    }
    const grupos = /(?<fila>\\d+)\\s*\\u2192/u.exec('12 \\u2192').groups;
    let suma = 0;
    fuera: for (const caja of Caja.de(uno, dos, resto.tres)) {
        for (const c of [caja]) { if (c.valor > 10) break fuera; suma += c.doble; }
    }
    const largo = BigInt(suma) < TOPE && 2 ** 3 === 8;
    return JSON.stringify({ uno, suma, largo, fila: grupos.fila, texto: \`\${uno}-\${dos}\`, resto });
}
(self.prueba = self.prueba || {}).resultado = resultado;
`;

function ejecuta(texto) {
    const contexto = vm.createContext({ BigInt, JSON });
    contexto.self = contexto;
    vm.runInContext(texto, contexto);
    return vm.runInContext('resultado({ uno: 1, tres: 3, cuatro: 4 }) + prueba.resultado({ uno: 11 })', contexto);
}

comprueba('a script does the same compacted, its top-level names kept', () => {
    const corto = compactado('guion.js', SCRIPT);
    assert.ok(corto.length < SCRIPT.length * 0.8, corto);
    assert.ok(!corto.includes('A comment'), corto);
    assert.ok(corto.includes('2147483646n') && corto.includes('"use strict"'), corto);
    assert.strictEqual(ejecuta(corto), ejecuta(SCRIPT));
});

comprueba('a script the tools cannot carry over stops the build, saying which', () => {
    const hecho = compacta('nuevo.js', 'const objeto = { a: 1 };\nobjeto?.a;\n');
    assert.notStrictEqual(hecho.status, 0);
    assert.match(hecho.stderr, /nuevo\.js/);
});

// Each case: the text and what the folder holds of it.
const TEXTOS = [
    ['estilo.css', '/* Why. */\nbody {\n  margin: 0 auto;\n  font-family: "DejaVu Sans", sans-serif;\n}\n\n#a > li:not(.b) p { width: calc(100% - 2rem); }\n',
     'body{margin:0 auto;font-family:"DejaVu Sans",sans-serif}#a>li:not(.b) p{width:calc(100% - 2rem)}\n'],
    ['estilo.css', '@media (min-width: 60rem) {\n  #c { grid-template-areas:\n      "a b"\n      "c d"; }\n}\n',
     '@media (min-width:60rem){#c{grid-template-areas:"a b" "c d"}}\n'],
    ['index.html', '<p>\n  <!-- Why,\n       on two lines. -->\n  Una <b>palabra</b>\n  y otra.\n</p>\n',
     '<p>\nUna <b>palabra</b>\ny otra.\n</p>\n'],
];
comprueba('the style sheet and the HTML lose their comments and spaces, not their words', () => {
    for (const [nombre, texto, esperado] of TEXTOS)
        assert.strictEqual(compactado(nombre, texto), esperado, texto);
});

fs.rmSync(carpeta, { recursive: true, force: true });
termina('the page\'s files compacted keep their meaning');
