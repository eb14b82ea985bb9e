// The page in headless Chromium, driven over its DevTools protocol by
// puppeteer-core, and typed at key by key as a person types.
// Usage: node navegador.js PAGE_DIR TERMINAL_PROGRAM EXAMPLES_DIR WORK_DIR
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [carpetaPagina, programa, ejemplos, trabajo] = process.argv.slice(2).map(p => path.resolve(p));
const urlPagina = 'file://' + path.join(carpetaPagina, 'index.html');
fs.mkdirSync(trabajo, { recursive: true });

function chromium() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// The terminal program on these answers, in a folder with these files.
function enLaTerminal(respuestas, archivos = {}) {
    const dir = fs.mkdtempSync(path.join(trabajo, 'terminal-'));
    for (const [nombre, bytes] of Object.entries(archivos))
        fs.writeFileSync(path.join(dir, nombre), bytes);
    const r = spawnSync(programa, [], { cwd: dir, input: respuestas });
    fs.rmSync(dir, { recursive: true });
    return { salida: r.stdout, estado: r.status };
}

let navegador, pagina, peticiones = [], descargas;

async function abre() {
    pagina = await navegador.newPage();
    await pagina.setViewport({ width: 900, height: 720 });
    pagina.on('request', r => peticiones.push(r.url()));
    pagina.on('pageerror', e => { throw new Error('error in the page: ' + e.message); });
    descargas = fs.mkdtempSync(path.join(trabajo, 'descargas-'));
    const cdp = await pagina.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
    const inicio = Date.now();
    await pagina.goto(urlPagina);
    await pagina.waitForFunction(() => document.getElementById('texto').textContent.includes(' 1/0  1 ?  '),
                                 { polling: 'mutation', timeout: 10000 });
    return Date.now() - inicio;
}

const transcripcion = () => pagina.evaluate(() => document.getElementById('texto').textContent);

async function esperaPregunta() {
    await pagina.waitForFunction(() => document.body.dataset.esperando === '1', { polling: 'mutation', timeout: 10000 });
}

async function esperaFin() {
    await pagina.waitForFunction(() => document.body.dataset.terminada !== undefined, { polling: 'mutation', timeout: 10000 });
    return pagina.evaluate(() => ({ estado: Number(document.body.dataset.terminada),
                                    palabras: document.getElementById('estado').textContent }));
}

// One answer, typed at its prompt, and Enter.
async function teclea(linea) {
    await esperaPregunta();
    await pagina.type('#respuesta', linea);
    await pagina.keyboard.press('Enter');
}

// What a button downloads.
async function descarga(boton, nombre) {
    const ruta = path.join(descargas, nombre);
    fs.rmSync(ruta, { force: true });
    await pagina.click(boton);
    for (let k = 0; k < 200 && !fs.existsSync(ruta); ++k)
        await new Promise(r => setTimeout(r, 25));
    return fs.readFileSync(ruta);
}

// A file of the computer into the page's working folder, through its button.
async function carga(archivo) {
    await (await pagina.$('#selector')).uploadFile(archivo);
    await pagina.waitForFunction(nombre => document.getElementById('lista').textContent.includes(nombre), {},
                                 path.basename(archivo));
}

const pruebas = [];
const prueba = (nombre, f) => pruebas.push({ nombre, f });

prueba('the example exercise, typed: its transcript and its answers', async () => {
    const dir = path.join(ejemplos, 'ejercicio');
    const esperado = fs.readFileSync(path.join(dir, 'esperado.txt'));
    const respuestas = fs.readFileSync(path.join(dir, 'respuestas.txt'), 'latin1');
    for (const linea of respuestas.split('\n').slice(0, -1))
        await teclea(linea);
    const fin = await esperaFin();
    assert.strictEqual(fin.estado, 0);
    assert.match(fin.palabras, /normalmente/);
    const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    assert.ok(salida.equals(esperado), 'the downloaded transcript is not esperado.txt');
    const leidas = await descarga('#bajarRespuestas', 'respuestas.txt');
    const terminal = enLaTerminal(leidas, { 'matriz.txt': fs.readFileSync(path.join(dir, 'matriz.txt')) });
    assert.ok(terminal.salida.equals(esperado), 'the downloaded answers replayed in the terminal differ');
});

prueba('a data file loaded through the button, then code 100', async () => {
    const datos = '3 4\n1 2 3 4\n2, 4, 6, 9\n-1/2 0 1 5/3\n';
    const archivo = path.join(trabajo, 'cargado.txt');
    fs.writeFileSync(archivo, datos);
    await carga(archivo);
    await pagina.click('#nueva');
    for (const linea of ['0', 'cargado.txt', '100'])
        await teclea(linea);
    assert.strictEqual((await esperaFin()).estado, 0);
    const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    const terminal = enLaTerminal('0\ncargado.txt\n100\n', { 'cargado.txt': datos });
    assert.ok(salida.equals(terminal.salida), 'not the terminal program\'s transcript');
    await pagina.screenshot({ path: path.join(trabajo, 'sesion.png') }); // the test's artifact
});

prueba('a refused answer rings the bell; an overflow ends with status 1, in words; a new session', async () => {
    await pagina.click('#nueva');
    const campanas = () => pagina.evaluate(() => Number(document.body.dataset.campanas || 0));
    const antes = await campanas();
    await teclea('x');
    await pagina.waitForFunction(n => Number(document.body.dataset.campanas || 0) > n, { polling: 'mutation' }, antes);
    for (const linea of ['1', '1', '2', '65536', '1', '1', '1', '65536'])
        await teclea(linea);
    const fin = await esperaFin();
    assert.strictEqual(fin.estado, 1);
    assert.match(fin.palabras, /estado 1/);
    assert.match(await transcripcion(), /Entero MUY GRANDE: 65536 \* 65536\n/);
    await pagina.click('#nueva');
    await esperaPregunta();
    assert.match(await transcripcion(), / 1\/0  1 \?  $/);
    assert.strictEqual(await pagina.evaluate(() => document.getElementById('estado').textContent), '');
});

prueba('an answers file replayed through "Reproducir respuestas"', async () => {
    const respuestas = '1\n2\n2\n1\n2\n3\n4\n3\n1\n2\n-1\n200\n';
    const archivo = path.join(trabajo, 'respuestas.txt');
    fs.writeFileSync(archivo, respuestas);
    const selector = await pagina.$('#selectorRespuestas');
    await selector.uploadFile(archivo);
    const fin = await esperaFin();
    const terminal = enLaTerminal(respuestas);
    assert.strictEqual(fin.estado, terminal.estado);
    const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    assert.ok(salida.equals(terminal.salida), 'the replay differs from the terminal program');
});

prueba('time from Enter to the inverse of a 20 x 20 matrix on screen', async () => {
    let datos = '20 20\n';
    for (let i = 0; i < 20; ++i)
        datos += Array.from({ length: 20 }, (_, j) => (i === j ? '2' : '1')).join(' ') + '\n';
    const archivo = path.join(trabajo, 'veinte.txt');
    fs.writeFileSync(archivo, datos);
    await pagina.click('#nueva');
    await carga(archivo);
    for (const linea of ['0', 'veinte.txt'])
        await teclea(linea);
    await esperaPregunta();
    const ms = await pagina.evaluate(() => new Promise(listo => {
        const respuesta = document.getElementById('respuesta');
        const inicio = performance.now();
        new MutationObserver(() => {
            if (document.body.dataset.terminada !== undefined)
                listo(performance.now() - inicio);
        }).observe(document.body, { attributes: true });
        respuesta.value = '200';
        respuesta.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    }));
    assert.match(await transcripcion(), / Inversa\.\n/);
    console.log('figure: Enter to the inverse of 20 x 20 on screen: ' + ms.toFixed(1) + ' ms');
});

(async () => {
    const argumentos = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0)
        argumentos.push('--no-sandbox'); // Chromium will not start as root without it
    navegador = await puppeteer.launch({ executablePath: chromium(), headless: 'new', args: argumentos,
                                         userDataDir: fs.mkdtempSync(path.join(trabajo, 'perfil-')) });
    const arranque = await abre();
    console.log('figure: opening the page to the banner on screen: ' + arranque + ' ms');
    const tamano = fs.readdirSync(carpetaPagina).reduce((t, f) => t + fs.statSync(path.join(carpetaPagina, f)).size, 0);
    console.log('figure: the page\'s size: ' + (tamano / 1024).toFixed(1) + ' KB');
    let fallos = 0;
    for (const { nombre, f } of pruebas) {
        try {
            await f();
            console.log('ok: ' + nombre);
        } catch (error) {
            ++fallos;
            console.log('FAILED: ' + nombre + '\n' + error.stack);
            await pagina.screenshot({ path: path.join(trabajo, 'fallo.png') }).catch(() => {});
        }
    }
    const propias = 'file://' + carpetaPagina + '/';
    const ajenas = peticiones.filter(u => !u.startsWith(propias) && !u.startsWith('blob:') && !u.startsWith('data:'));
    if (ajenas.length > 0) {
        ++fallos;
        console.log('FAILED: requests beyond the page\'s folder:\n' + ajenas.join('\n'));
    } else {
        console.log('ok: no request left the page\'s folder (' + peticiones.length + ' requests)');
    }
    if (tamano > 300 * 1024) {
        ++fallos;
        console.log('FAILED: the page is over 300 KB');
    }
    await navegador.close();
    process.exit(fallos === 0 ? 0 : 1);
})().catch(error => {
    console.log(error.stack);
    process.exit(1);
});
