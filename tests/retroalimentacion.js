// The grader's feedback pages in headless Chromium, as a student opens one
// on a phone and on a wide screen: never wider than the screen, nothing
// fetched but the page itself, no script error, no accessibility violation
// found by axe. Screenshots are left in WORK_DIR. Exits 77 (skipped)
// without Chromium or the tests' npm packages.
// Usage: node retroalimentacion.js GRADER EXERCISE_DIR WORK_DIR
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

let puppeteer, axe;
try {
    puppeteer = require('puppeteer-core');
    axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
} catch (e) {
    console.log('the tests\' npm packages are not installed (npm ci in tests/): test skipped');
    process.exit(77);
}

const [corrige, ejercicio, trabajo] = process.argv.slice(2).map(p => path.resolve(p));
function chromium() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
    } catch (e) {
        console.log('chromium is not installed: test skipped');
        process.exit(77);
    }
}

// A Moodle download: a long name, two files and a text box, an image.
fs.rmSync(trabajo, { recursive: true, force: true });
const entregas = path.join(trabajo, 'entregas');
const solucion = fs.readFileSync(path.join(ejercicio, 'respuestas.txt'), 'utf8');
const archivos = {
    'María de los Ángeles Fernández-Villaverde y Ruiz de Alarcón_20001_assignsubmission_file/respuestas.txt': solucion,
    'María de los Ángeles Fernández-Villaverde y Ruiz de Alarcón_20001_assignsubmission_file/un_nombre_de_archivo_muy_largo_sin_espacios_para_partir.txt':
        '0\nmatriz.txt\n1\n1\n1/7\n2\n2\n-123456/789\n1\n0\n',
    'beto ruiz_20002_assignsubmission_onlinetext/onlinetext.html': '<p>0</p><p>matriz.txt</p><p>100</p>',
    'Zoe Íñiguez_20004_assignsubmission_file/foto.png': '\x89PNG\r\n',
};
for (const [ruta, bytes] of Object.entries(archivos)) {
    fs.mkdirSync(path.dirname(path.join(entregas, ruta)), { recursive: true });
    fs.writeFileSync(path.join(entregas, ruta), bytes);
}
fs.copyFileSync(path.join(ejercicio, 'matriz.txt'), path.join(trabajo, 'matriz.txt'));
const retro = path.join(trabajo, 'retroalimentacion');
const r = spawnSync(corrige, ['--retroalimentacion', retro, 'reducida', path.join(trabajo, 'matriz.txt'), entregas]);
assert.ok(r.status === 1, 'the grader: ' + r.status + ' ' + r.stderr);
const paginas = fs.readdirSync(retro).map(c => path.join(retro, c, 'opfilas.html'));
assert.strictEqual(paginas.length, 3);

(async () => {
    const navegador = await require('./pagina_comun').abreNavegador(puppeteer, trabajo, chromium());
    let fallos = 0;
    const falla = (texto) => { ++fallos; console.log('FAILED: ' + texto); };
    for (const [k, archivo] of paginas.entries()) {
        for (const [ancho, alto] of [[360, 740], [1280, 800]]) {
            const pagina = await navegador.newPage();
            const peticiones = [], errores = [];
            pagina.on('request', p => peticiones.push(p.url()));
            pagina.on('pageerror', e => errores.push(String(e)));
            pagina.on('console', m => { if (m.type() === 'error') errores.push(m.text()); });
            await pagina.setViewport({ width: ancho, height: alto });
            const url = 'file://' + archivo;
            await pagina.goto(url, { waitUntil: 'load' });
            const medidas = await pagina.evaluate(() => ({
                ancho: document.documentElement.scrollWidth,
                pantalla: window.innerWidth,
                titulo: document.querySelector('h1') && document.querySelector('h1').textContent,
                secciones: document.querySelectorAll('section').length,
            }));
            const nombre = path.basename(path.dirname(archivo)) + ' at ' + ancho + ' px';
            if (medidas.ancho > medidas.pantalla)
                falla(nombre + ': ' + medidas.ancho + ' px wide on a screen of ' + medidas.pantalla);
            if (!medidas.titulo || medidas.secciones < 1)
                falla(nombre + ': no heading or no file shown');
            const ajenas = peticiones.filter(u => u !== encodeURI(url) && u !== url);
            if (ajenas.length > 0)
                falla(nombre + ': fetched ' + ajenas.join(', '));
            if (errores.length > 0)
                falla(nombre + ': ' + errores.join('; '));
            await pagina.addScriptTag({ content: axe });
            const violaciones = await pagina.evaluate(async () => (await axe.run()).violations.map(v => v.id));
            if (violaciones.length > 0)
                falla(nombre + ': axe: ' + violaciones.join(', '));
            await pagina.screenshot({ path: path.join(trabajo, 'retroalimentacion-' + k + '-' + ancho + '.png'), fullPage: true });
            await pagina.close();
        }
    }
    await navegador.close();
    console.log(fallos === 0 ? 'ok: ' + paginas.length + ' feedback pages at a phone\'s and a wide screen\'s width' : '');
    process.exit(fallos === 0 ? 0 : 1);
})().catch(e => { console.log(e.stack); process.exit(1); });
