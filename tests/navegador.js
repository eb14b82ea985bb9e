// The page in headless Chromium, driven over its DevTools protocol by
// puppeteer-core, and typed at key by key as a person types. Screenshots and
// downloads are left in WORK_DIR.
// Usage: node navegador.js PAGE_DIR TERMINAL_PROGRAM SOURCE_DIR WORK_DIR SOLUTION_COMMAND GRADER_COMMAND
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');
const comun = require('./pagina_comun');

const [carpetaPagina, programa, fuente, trabajo, comandoSolucion, comandoCorrige] = process.argv.slice(2).map(p => path.resolve(p));
const ejemplos = path.join(fuente, 'examples');
const urlPagina = 'file://' + path.join(carpetaPagina, 'index.html');
fs.mkdirSync(trabajo, { recursive: true });

const { chromium, pausa } = comun;

// The terminal program on these answers, in a folder with these files.
function enLaTerminal(respuestas, archivos = {}) {
    const dir = fs.mkdtempSync(path.join(trabajo, 'terminal-'));
    for (const [nombre, bytes] of Object.entries(archivos))
        fs.writeFileSync(path.join(dir, nombre), bytes);
    const inicio = process.hrtime.bigint();
    const r = spawnSync(programa, [], { cwd: dir, input: respuestas, maxBuffer: 1 << 26 });
    const ms = Number(process.hrtime.bigint() - inicio) / 1e6;
    fs.rmSync(dir, { recursive: true });
    return { salida: r.stdout, estado: r.status, ms };
}

// A command beside the program, run in a folder with these files.
function enUnaCarpeta(comando, argumentos, archivos) {
    const dir = fs.mkdtempSync(path.join(trabajo, 'carpeta-'));
    for (const [nombre, bytes] of Object.entries(archivos))
        fs.writeFileSync(path.join(dir, nombre), bytes);
    const r = spawnSync(comando, argumentos, { cwd: dir, maxBuffer: 1 << 26 });
    fs.rmSync(dir, { recursive: true });
    assert.ok(r.status === 0 || r.status === 1, path.basename(comando) + ' failed: ' + r.stderr);
    return r.stdout;
}

// The last matrix the program printed before its menu, row by row.
function matrizImpresa(texto) {
    const lineas = texto.slice(0, texto.lastIndexOf('\n    -1 : deshacer operacion anterior.')).split('\n');
    while (lineas.length > 0 && lineas[lineas.length - 1].trim() === '')
        lineas.pop();
    const filas = [];
    while (lineas.length > 0 && lineas[lineas.length - 1].trim() !== '')
        filas.unshift(lineas.pop().trim().split(/\s+/));
    return filas;
}

// The "Matriz actual" panel as a screen reader is given it: its table's
// name, its row headers and its cells' names, row by row.
async function panelAccesible(p) {
    const arbol = await p.accessibility.snapshot({ root: await p.$('#panel'), interestingOnly: false });
    const filas = [], cabeceras = [];
    let tabla = null;
    const recorre = nodo => {
        if (nodo.role === 'table')
            tabla = nodo.name;
        if (nodo.role === 'row') {
            const hijos = nodo.children || [];
            const cabecera = hijos.find(h => h.role === 'rowheader');
            if (cabecera) {
                cabeceras.push(cabecera.name);
                filas.push(hijos.filter(h => h.role === 'cell').map(h => h.name));
            }
            return;
        }
        for (const hijo of nodo.children || [])
            recorre(hijo);
    };
    recorre(arbol);
    return { nombre: arbol.name, tabla, cabeceras, filas };
}

// The entries of the Historial list, as shown: { texto, futuro }.
const historial = p => p.$$eval('#pasos > li', lis => lis.map(li => ({
    texto: li.querySelector('summary, .cortado').textContent, futuro: li.getAttribute('aria-disabled') === 'true' })));

async function dentroDeLaPantalla(p, selector) {
    return p.$eval(selector, e => {
        const c = e.getBoundingClientRect();
        return c.height > 0 && c.top >= 0 && c.left >= 0 && c.bottom <= innerHeight && c.right <= innerWidth;
    });
}

let navegador, pagina, descargas, cdp;
const peticiones = [], erroresConsola = [], dialogos = [];

// A page of its own browser context (its own storage), at this size.
async function nuevaPagina({ ancho = 900, alto = 720, contexto = null, errores = erroresConsola } = {}) {
    const p = await (contexto || navegador).newPage();
    await p.setViewport({ width: ancho, height: alto });
    p.on('request', r => peticiones.push(r.url()));
    p.on('console', m => { if (m.type() === 'error') errores.push(m.text()); });
    p.on('pageerror', e => errores.push('error in the page: ' + e.message));
    p.on('dialog', d => { dialogos.push(d.type()); d.accept(); });
    return p;
}

async function esperaBanner(p) {
    await p.waitForFunction(() => document.getElementById('texto').textContent.includes(' 1/0  1 ?  '),
                            { polling: 'mutation', timeout: 10000 });
}

async function abre() {
    pagina = await nuevaPagina();
    descargas = fs.mkdtempSync(path.join(trabajo, 'descargas-'));
    cdp = await pagina.target().createCDPSession();
    // Each download saved under its own id: no two of the same name meet.
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: descargas, eventsEnabled: true });
    const inicio = Date.now();
    await pagina.goto(urlPagina);
    await esperaBanner(pagina);
    return Date.now() - inicio;
}

const transcripcion = (p = pagina) => p.evaluate(() => document.getElementById('texto').textContent);
const textoDe = (selector, p = pagina) => p.$eval(selector, e => e.textContent);

async function esperaPregunta(p = pagina) {
    await p.waitForFunction(() => document.body.dataset.esperando === '1', { polling: 'mutation', timeout: 10000 });
}

async function esperaMenu(p = pagina) {
    await p.waitForFunction(() => document.body.dataset.esperando === '1' && document.body.dataset.pregunta === 'menu',
                            { polling: 'mutation', timeout: 10000 });
}

async function esperaFin(p = pagina) {
    await p.waitForFunction(() => document.body.dataset.terminada !== undefined, { polling: 'mutation', timeout: 10000 });
    return p.evaluate(() => ({ estado: Number(document.body.dataset.terminada),
                               palabras: document.getElementById('estado').textContent,
                               foco: document.activeElement && document.activeElement.id }));
}

const preguntas = p => p.evaluate(() => Number(document.body.dataset.preguntas || 0));

// Until the program asks again after the n-th prompt, or ends.
async function esperaOtra(p, n) {
    await p.waitForFunction(n => (document.body.dataset.esperando === '1' && Number(document.body.dataset.preguntas) > n) ||
                                 document.body.dataset.terminada !== undefined, { polling: 'mutation', timeout: 10000 }, n);
}

// One answer, typed at its prompt, and Enter; until the program asks again or ends.
async function teclea(linea, p = pagina) {
    await esperaPregunta(p);
    const n = await preguntas(p);
    await p.type('#respuesta', linea);
    await p.keyboard.press('Enter');
    await esperaOtra(p, n);
}

// One operation, typed on the line named Operación, and Enter.
async function escribeOperacion(linea, p = pagina) {
    const campo = await p.waitForSelector('aria/Operación[role="textbox"]');
    await campo.click({ clickCount: 3 });
    await p.keyboard.press('Backspace');
    await campo.type(linea);
    await p.keyboard.press('Enter');
}

// The same, at the menu; until the program has done it and asks again.
async function opera(linea, p = pagina) {
    await esperaMenu(p);
    const n = await preguntas(p);
    await escribeOperacion(linea, p);
    await esperaOtra(p, n);
}

// One answer given in the page, and the time until the program waits again
// (or ends) and the screen has been drawn.
function respondeMidiendo(linea, p = pagina) {
    return p.evaluate(linea => new Promise(listo => {
        const respuesta = document.getElementById('respuesta');
        const inicio = performance.now();
        const observador = new MutationObserver(() => {
            if (document.body.dataset.esperando === '1' || document.body.dataset.terminada !== undefined) {
                observador.disconnect();
                requestAnimationFrame(() => setTimeout(() => listo(performance.now() - inicio), 0));
            }
        });
        observador.observe(document.body, { attributes: true });
        respuesta.value = linea;
        respuesta.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    }), linea);
}

// "Nueva sesión", its steps not downloaded dropped when it asks.
async function empiezaOtra(p = pagina) {
    await p.click('#nueva');
    if (await p.$eval('#confirmaNueva', d => d.open))
        await p.click('#nuevaSinDescarga');
}

// What a button downloads (pagina_comun.js).
const descarga = (boton, nombre) => comun.descarga(pagina, cdp, descargas, boton, nombre);

// A file of the computer into the page's working folder, through its button.
async function carga(archivo, p = pagina) {
    await (await p.$('#selector')).uploadFile(archivo);
    await p.waitForFunction(nombre => [...document.querySelectorAll('#lista button')].some(b => b.textContent === nombre),
                            {}, path.basename(archivo));
}

async function reproduce(bytes, nombre = 'respuestas.txt') {
    const archivo = path.join(trabajo, 'reproducidas', nombre);
    fs.mkdirSync(path.dirname(archivo), { recursive: true });
    fs.writeFileSync(archivo, bytes);
    await pagina.evaluate(() => delete document.body.dataset.terminada); // this replay's end, not the last one's
    await (await pagina.$('#selectorRespuestas')).uploadFile(archivo);
    return esperaFin();
}

const { sinViolaciones } = comun;

const pruebas = [];
const prueba = (nombre, f) => pruebas.push({ nombre, f });

const EJERCICIO = path.join(ejemplos, 'ejercicio');
const respuestasEjercicio = fs.readFileSync(path.join(EJERCICIO, 'respuestas.txt'), 'latin1');

prueba('the example exercise, typed: its transcript and its answers, named after its data file', async () => {
    const esperado = fs.readFileSync(path.join(EJERCICIO, 'esperado.txt'));
    for (const linea of respuestasEjercicio.split('\n').slice(0, -1))
        await teclea(linea);
    const fin = await esperaFin();
    assert.strictEqual(fin.estado, 0);
    assert.match(fin.palabras, /normalmente/);
    assert.strictEqual(fin.foco, 'transcripcion', 'the focus is not on the finished transcript, which the keyboard scrolls');
    const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    assert.ok(salida.equals(esperado), 'the downloaded transcript is not esperado.txt');
    const leidas = await descarga('#bajarRespuestas', 'respuestas-matriz.txt');
    const terminal = enLaTerminal(leidas, { 'matriz.txt': fs.readFileSync(path.join(EJERCICIO, 'matriz.txt')) });
    assert.ok(terminal.salida.equals(esperado), 'the downloaded answers replayed in the terminal differ');
});

prueba('a data file loaded through the button, its name clicked at the prompt, then code 100', async () => {
    const datos = '3 4\n1 2 3 4\n2, 4, 6, 9\n-1/2 0 1 5/3\n';
    const archivo = path.join(trabajo, 'cargado.txt');
    fs.writeFileSync(archivo, datos);
    await carga(archivo);
    await empiezaOtra();
    await teclea('0');
    await esperaPregunta();
    await pagina.evaluate(() => [...document.querySelectorAll('#lista button')].find(b => b.textContent === 'cargado.txt').click());
    await teclea('100');
    assert.strictEqual((await esperaFin()).estado, 0);
    const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    const terminal = enLaTerminal('0\ncargado.txt\n100\n', { 'cargado.txt': datos });
    assert.ok(salida.equals(terminal.salida), 'not the terminal program\'s transcript');
    assert.ok((await descarga('#bajarRespuestas', 'respuestas-cargado.txt')).equals(Buffer.from('0\ncargado.txt\n100\n')));
});

prueba('a refused answer rings the bell and the page says what it expects; an overflow ends with status 1, in words', async () => {
    await empiezaOtra();
    const campanas = () => pagina.evaluate(() => Number(document.body.dataset.campanas || 0));
    const ayuda = () => textoDe('#ayuda');
    const antes = await campanas();
    await teclea('x');
    await pagina.waitForFunction(n => Number(document.body.dataset.campanas || 0) > n, { polling: 'mutation' }, antes);
    await esperaPregunta();
    assert.match(await ayuda(), /Escriba 1 o 0/);
    await teclea('1');
    await esperaPregunta();
    assert.strictEqual(await ayuda(), '', 'a help where nothing was refused');
    await teclea('25');
    await esperaPregunta();
    assert.match(await ayuda(), /Un entero de 1 a 20/);
    for (const linea of ['2', '2', '65536', '1/0'])
        await teclea(linea);
    await esperaPregunta();
    assert.match(await ayuda(), /Un entero o una fracción/);
    for (const linea of ['1', '1', '65536', '9'])
        await teclea(linea);
    await esperaPregunta();
    assert.match(await ayuda(), /Un código del menú/);
    await teclea('1');
    await esperaPregunta();
    assert.strictEqual(await ayuda(), '', 'the row prompt says its own message');
    for (const linea of ['1', '65536'])
        await teclea(linea);
    const fin = await esperaFin();
    assert.strictEqual(fin.estado, 1);
    assert.match(fin.palabras, /estado 1/);
    assert.match(await transcripcion(), /Entero MUY GRANDE: 65536 \* 65536\n/);
    assert.deepStrictEqual(await historial(pagina), [{ texto: 'F₁ → 65536·F₁: desbordamiento', futuro: false }],
                           'the step that overflowed, in the history');
    assert.ok((await descarga('#bajarRespuestas', 'respuestas.txt')).equals(
        Buffer.from('x\n1\n25\n2\n2\n65536\n1/0\n1\n1\n65536\n9\n1\n1\n65536\n')), 'a keyboard session\'s answers');
    await empiezaOtra();
    await esperaPregunta();
    assert.match(await transcripcion(), / 1\/0  1 \?  $/);
    assert.strictEqual(await textoDe('#estado'), '');
});

prueba('an answers file replayed through "Reproducir respuestas", as the commands read it: with a byte-order mark, in UTF-16, refused', async () => {
    const respuestas = '1\n2\n2\n1\n2\n3\n4\n3\n1\n2\n-1\n200\n';
    const terminal = enLaTerminal(respuestas);
    let fin = await reproduce(respuestas);
    assert.strictEqual(fin.estado, terminal.estado);
    assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(terminal.salida), 'the replay differs');
    for (const [nombre, bytes, nota] of [
        ['con-bom.txt', Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from(respuestas)]), /marca BOM de UTF-8 quitada/],
        ['utf16le.txt', Buffer.concat([Buffer.from([0xFF, 0xFE]), Buffer.from(respuestas, 'utf16le')]), /convertido de UTF-16 LE/],
    ]) {
        fin = await reproduce(bytes, nombre);
        assert.strictEqual(fin.estado, terminal.estado, nombre);
        assert.match(fin.palabras, nota);
        assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(terminal.salida), 'the replay of ' + nombre + ' differs');
    }
    // Refused: said so, and the session shown is left as it was.
    const archivo = path.join(trabajo, 'reproducidas', 'nulos.txt');
    fs.writeFileSync(archivo, Buffer.from('1\n\0\n'));
    await (await pagina.$('#selectorRespuestas')).uploadFile(archivo);
    await pagina.waitForFunction(() => document.getElementById('estado').classList.contains('fallo'), { polling: 'mutation', timeout: 10000 });
    assert.match(await textoDe('#estado'), /«nulos\.txt» no se pueden reproducir: no es texto: tiene bytes nulos/);
    assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(terminal.salida), 'a refused file changed the session');
});

prueba('every whole-run case replayed in the page gives the terminal\'s bytes and status', async () => {
    const casos = path.join(fuente, 'tests', 'casos');
    const distintos = [];
    for (const caso of fs.readdirSync(casos).sort()) {
        const dir = path.join(casos, caso);
        for (const archivo of fs.readdirSync(dir))
            if (!['tecleado', 'esperado', 'estado'].includes(archivo))
                await carga(path.join(dir, archivo));
        const fin = await reproduce(fs.readFileSync(path.join(dir, 'tecleado')), 'tecleado-' + caso);
        const salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
        if (!salida.equals(fs.readFileSync(path.join(dir, 'esperado'))) ||
            fin.estado !== Number(fs.readFileSync(path.join(dir, 'estado'), 'utf8')))
            distintos.push(caso);
    }
    assert.deepStrictEqual(distintos, [], 'these cases differ in the page');
});

// The same operations, typed at the prompts and written on the Operación line.
const TECLEADAS = ['2', '2', '-3', '1', '3', '1', '3', '1', '1', '1/2', '-1', '1', '2', '-1', '2', '3', '1/2', '1',
                   '2', '1', '-2/4', '3'];
const ESCRITAS = ['F2-3F1', 'f1 ↔ F3', '1/2F1', 'deshacer', '-F2', 'F₃ → F₃ + ½·F₁', 'F1 -> F1 - (2/4)F3'];

prueba('the Operación line gives the answers and the transcript of typing them; what it cannot read is refused in words', async () => {
    const inicio = ['0', 'invertible-3x3.txt'];
    await empiezaOtra();
    for (const linea of [...inicio, ...TECLEADAS, '0'])
        await teclea(linea);
    await esperaFin();
    const tecleada = { texto: await transcripcion(), salida: await descarga('#bajarTranscripcion', 'transcripcion.txt'),
                       respuestas: await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt') };

    await empiezaOtra();
    await esperaPregunta();
    await escribeOperacion('F2-3F1');
    assert.match(await textoDe('#operacionAviso'), /cuando el programa muestra su menú/);
    for (const linea of inicio)
        await teclea(linea);
    await esperaMenu();
    for (const [mal, motivo] of [['F2-0F1', /no puede ser cero/], ['F4+F1', /no hay F4/], ['F2 -> 2F2 + F1', /coeficiente 1/],
                                 ['F1<->F1', /diferentes/], ['0.5F1', /Sin decimales/], ['hola', /No se entiende/]]) {
        const antes = await transcripcion();
        await escribeOperacion(mal);
        assert.match(await textoDe('#operacionAviso'), motivo, mal);
        assert.strictEqual(await transcripcion(), antes, 'something was sent for ' + mal);
        assert.strictEqual(await pagina.$eval('#operacion', e => e.value), mal, 'the refused line is gone');
    }
    for (const linea of ESCRITAS) {
        await opera(linea);
        assert.strictEqual(await textoDe('#operacionAviso'), '', linea);
    }
    await teclea('0');
    await esperaFin();
    assert.strictEqual(await transcripcion(), tecleada.texto, 'the screen differs from typing at the prompts');
    assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(tecleada.salida), 'the transcripts differ');
    assert.ok((await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt')).equals(tecleada.respuestas),
              'the answers differ');
});

prueba('a reload mid-session, then "Continuar la sesión anterior": the same transcript, and the session goes on', async () => {
    const datos = '3 3\n1 2 3\n0 1 4\n5 6 0\n';
    const archivo = path.join(trabajo, 'recargada.txt');
    fs.writeFileSync(archivo, datos);
    await carga(archivo);
    await empiezaOtra();
    for (const linea of ['0', 'recargada.txt', '2', '3', '-5', '1'])
        await teclea(linea);
    await opera('F1<->F2');
    const antes = await transcripcion();
    const antesHistorial = await estadoDelHistorial();
    assert.deepStrictEqual(antesHistorial.historial, ['F₃ → F₃ − 5·F₁', 'F₁ ↔ F₂'].map(texto => ({ texto, futuro: false })));
    const avisos = dialogos.length;
    await pagina.reload();
    assert.ok(dialogos.slice(avisos).includes('beforeunload'), 'no warning before leaving steps not downloaded');
    await pagina.waitForSelector('#anterior:not([hidden])');
    assert.match(await textoDe('#anteriorTexto'), /: 2 pasos con la matriz de recargada\.txt; (el archivo cargado|los archivos cargados) .*recargada\.txt/);
    await sinViolaciones(pagina, 'with the earlier session offered');
    await pagina.screenshot({ path: path.join(trabajo, 'anterior.png') });
    await pagina.click('#continuar');
    await esperaMenu();
    assert.strictEqual(await transcripcion(), antes, 'the session continued is not the one left');
    assert.deepStrictEqual(await estadoDelHistorial(), antesHistorial, 'the panel and the history continued are not the ones left');
    await teclea('200');
    assert.strictEqual((await esperaFin()).estado, 0);
    const terminal = enLaTerminal('0\nrecargada.txt\n2\n3\n-5\n1\n3\n1\n2\n200\n', { 'recargada.txt': datos });
    assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(terminal.salida),
              'the continued session differs from the terminal program');
    // Downloaded: nothing to warn of; "Borrar" forgets it all.
    await descarga('#bajarRespuestas', 'respuestas-recargada.txt');
    const antesDeRecargar = dialogos.length;
    await pagina.reload();
    assert.strictEqual(dialogos.length, antesDeRecargar, 'a warning although everything was downloaded');
    await pagina.waitForSelector('#anterior:not([hidden])');
    await pagina.click('#borrar');
    await esperaBanner(pagina);
    assert.ok(!(await pagina.$$eval('#lista button', b => b.map(e => e.textContent))).includes('recargada.txt'));
    await pagina.reload();
    await esperaBanner(pagina);
    assert.ok(await pagina.$eval('#anterior', e => e.hidden), 'a session offered after "Borrar"');
});

// The same short session on each screen: once the matrix is read and after
// each step, the panel in view, its entries the engine's as a screen reader
// is given them, the rows the step changed marked; one Historial entry per
// step, a refused answer none.
const PASOS_CORTOS = [['F2+8F1', 'F₂ → F₂ + 8·F₁', [1]], ['1/2F1', 'F₁ → ½·F₁', [0]], ['7', null, null],
                      ['F1<->F2', 'F₁ ↔ F₂', [0, 1]], ['deshacer', 'deshacer', [0, 1]], ['-F2', 'F₂ → −F₂', [1]]];

prueba('the "Matriz actual" panel and the "Historial", on a phone and on a wide screen; axe with the history open', async () => {
    for (const [ancho, alto, nombre] of [[390, 844, 'movil'], [390, 450, 'movil-teclado'], [1280, 800, 'escritorio']]) {
        const contexto = await navegador.createBrowserContext();
        try {
            const p = await nuevaPagina({ ancho, alto, contexto });
            await p.goto(urlPagina);
            await esperaBanner(p);
            for (const linea of ['0', 'ejemplo.txt'])
                await teclea(linea, p);
            const pasos = [], despues = [];
            const comprueba = async (momento, marcadas) => {
                assert.ok(await dentroDeLaPantalla(p, '#panel'), nombre + ': the panel is off screen ' + momento);
                assert.ok(await dentroDeLaPantalla(p, '#respuesta') || await dentroDeLaPantalla(p, '#operacion'),
                          nombre + ': the answer line is off screen ' + momento);
                const panel = await panelAccesible(p);
                assert.strictEqual(panel.nombre, 'Matriz actual');
                assert.deepStrictEqual(panel.filas, matrizImpresa(await transcripcion(p)),
                                       nombre + ': the panel is not the matrix printed ' + momento);
                assert.deepStrictEqual(panel.cabeceras, panel.filas.map((_, i) => 'F' + '₁₂₃'[i] + (marcadas.includes(i) ? ' (cambiada)' : '')),
                                       nombre + ': the rows marked ' + momento);
                assert.deepStrictEqual((await historial(p)).map(e => e.texto), pasos, nombre + ': the history ' + momento);
                return panel.filas;
            };
            await comprueba('once the matrix is read', []);
            assert.match((await panelAccesible(p)).tabla, /^Matriz inicial \(ejemplo\.txt\)/);
            for (const [escrita, texto, marcadas] of PASOS_CORTOS) {
                if (texto === null) {
                    await teclea(escrita, p); // refused: no step
                    continue;
                }
                await opera(escrita, p);
                pasos.push(texto);
                despues.push(await comprueba('after ' + escrita, marcadas));
            }
            // Each entry opened with the keyboard shows the matrix after it.
            for (let k = 1; k <= pasos.length; ++k) {
                await p.focus('#pasos > li:nth-child(' + k + ') summary');
                await p.keyboard.press('Enter');
                await p.waitForSelector('#pasos > li:nth-child(' + k + ') details[open] table');
                const filas = await p.$$eval('#pasos > li:nth-child(' + k + ') details tbody tr',
                                             trs => trs.map(tr => [...tr.querySelectorAll('td')].map(e => e.getAttribute('aria-label'))));
                assert.deepStrictEqual(filas, despues[k - 1], nombre + ': the matrix after step ' + k);
            }
            await sinViolaciones(p, 'with the history open (' + nombre + ')');
            await p.focus('#respuesta');
            await p.$eval('#pasos', e => { e.scrollTop = 0; });
            await p.screenshot({ path: path.join(trabajo, nombre + '-historial.png'), fullPage: ancho > 1000 });
        } finally {
            await contexto.close();
        }
    }
});

// A session of four steps on invertible-3x3.txt, each written on the Operación line.
const CUATRO = ['F2-1/2F1', 'F3-1/2F1', 'F1<->F3', '1/2F2'];
const CUATRO_EN_TEXTO = ['F₂ → F₂ − ½·F₁', 'F₃ → F₃ − ½·F₁', 'F₁ ↔ F₃', 'F₂ → ½·F₂'];

async function sesionDeCuatro() {
    await empiezaOtra();
    for (const linea of ['0', 'invertible-3x3.txt'])
        await teclea(linea);
    const despues = [];
    for (const linea of CUATRO) {
        await opera(linea);
        despues.push((await panelAccesible(pagina)).filas);
    }
    return despues;
}

const estadoDelHistorial = async () => ({ historial: await historial(pagina), panel: await panelAccesible(pagina) });

prueba('"Volver aquí" and "Rehacer" with the keyboard alone: the steps after it greyed, brought back, replaced by a new one; the downloads are the session\'s', async () => {
    const despues = await sesionDeCuatro();
    // Back to the first step: its summary, Tab to its button, Enter.
    await pagina.focus('#pasos > li:nth-child(1) summary');
    await pagina.keyboard.press('Tab');
    assert.match(await pagina.evaluate(() => document.activeElement.textContent), /^Volver aquí/);
    await pagina.keyboard.press('Enter');
    await esperaMenu();
    let estado = await estadoDelHistorial();
    assert.deepStrictEqual(estado.historial, CUATRO_EN_TEXTO.map((texto, k) => ({ texto, futuro: k > 0 })));
    assert.deepStrictEqual(estado.panel.filas, despues[0], 'the panel after "Volver aquí"');
    await sinViolaciones(pagina, 'with steps greyed for "Rehacer"');
    assert.deepStrictEqual(estado.panel.filas, matrizImpresa(await transcripcion()));
    // Forward to the third: the fourth still kept.
    await pagina.focus('#pasos > li:nth-child(3) button');
    await pagina.keyboard.press('Space');
    await esperaMenu();
    estado = await estadoDelHistorial();
    assert.deepStrictEqual(estado.historial, CUATRO_EN_TEXTO.map((texto, k) => ({ texto, futuro: k > 2 })));
    assert.deepStrictEqual(estado.panel.filas, despues[2], 'the panel after "Rehacer"');
    // A reload keeps it all, the step kept for "Rehacer" too.
    await pagina.reload();
    await pagina.waitForSelector('#anterior:not([hidden])');
    await pagina.click('#continuar');
    await esperaMenu();
    assert.deepStrictEqual(await estadoDelHistorial(), estado, 'the history after a reload');
    // Back to the second, and a new step there: the ones undone are gone.
    await pagina.focus('#pasos > li:nth-child(2) button');
    await pagina.keyboard.press('Enter');
    await esperaMenu();
    await opera('F3-F1');
    assert.deepStrictEqual(await historial(pagina), [...CUATRO_EN_TEXTO.slice(0, 2), 'F₃ → F₃ − F₁'].map(texto => ({ texto, futuro: false })));
    // Mid-session, the terminal program goes on to the end of its input; at the end, the same bytes.
    const datos = { 'invertible-3x3.txt': fs.readFileSync(path.join(ejemplos, 'invertible-3x3.txt')) };
    let salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    let leidas = await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt');
    assert.ok(enLaTerminal(leidas, datos).salida.equals(Buffer.concat([salida, Buffer.from('\n Fin de la entrada.\n')])),
              'the downloaded answers, replayed by the terminal program, do not print the downloaded transcript');
    await teclea('0');
    assert.strictEqual((await esperaFin()).estado, 0);
    salida = await descarga('#bajarTranscripcion', 'transcripcion.txt');
    leidas = await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt');
    assert.ok(enLaTerminal(leidas, datos).salida.equals(salida),
              'the downloaded answers, replayed by the terminal program, do not print the downloaded transcript');
    const esperadas = '0\ninvertible-3x3.txt\n2\n2\n-1/2\n1\n2\n3\n-1/2\n1\n2\n3\n-1\n1\n0\n';
    assert.strictEqual(leidas.toString(), esperadas, 'not the answers of the two steps kept and the new one');
});

prueba('"Descargar solución" in LaTeX and in Markdown gives opfilas-solucion\'s bytes on the downloaded answers; "Copiar LaTeX"; the chain printed', async () => {
    const datos = { 'invertible-3x3.txt': fs.readFileSync(path.join(ejemplos, 'invertible-3x3.txt')) };
    await sesionDeCuatro();
    await opera('deshacer');
    for (const momento of ['mid-session', 'after code 0']) {
        const leidas = await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt');
        const conRespuestas = Object.assign({ 'respuestas.txt': leidas }, datos);
        const latex = await descarga('#bajarLatex', 'solucion-invertible-3x3.tex');
        assert.ok(latex.equals(enUnaCarpeta(comandoSolucion, ['respuestas.txt'], conRespuestas)), 'the LaTeX ' + momento);
        const markdown = await descarga('#bajarMarkdown', 'solucion-invertible-3x3.md');
        assert.ok(markdown.equals(enUnaCarpeta(comandoSolucion, ['--formato', 'markdown', 'respuestas.txt'], conRespuestas)),
                  'the Markdown ' + momento);
        await pagina.evaluate(() => {
            navigator.clipboard.writeText = texto => { window.copiado = texto; return Promise.resolve(); };
        });
        await pagina.click('#copiarLatex');
        await pagina.waitForFunction(() => window.copiado !== undefined);
        assert.strictEqual(await pagina.evaluate(() => window.copiado), latex.toString(), 'the LaTeX copied ' + momento);
        await pagina.evaluate(() => delete window.copiado);
        if (momento === 'mid-session') {
            await teclea('0');
            await esperaFin();
        }
    }
    // The chain printed is the worked solution's page (the step undone and its
    // undo left out), alone on the paper, by the browser's menu and by the button.
    const leidas = await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt');
    const html = enUnaCarpeta(comandoSolucion, ['--formato', 'html', 'respuestas.txt'], Object.assign({ 'respuestas.txt': leidas }, datos));
    const principal = await pagina.evaluate(texto => new DOMParser().parseFromString(texto.replace(/<style>[\s\S]*?<\/style>/, ''), 'text/html')
                                                         .querySelector('main').innerHTML, html.toString());
    const letra = () => pagina.$eval('header h1', h => getComputedStyle(h).fontSize);
    const letraDeLaPagina = await letra();
    for (const como of ['the browser\'s menu', 'the button']) {
        await pagina.evaluate(() => window.opfilas.impresion.muestra(null));
        if (como === 'the button') {
            await pagina.evaluate(() => { window.print = () => { window.impreso = true; }; });
            await pagina.click('#imprimir');
            await pagina.waitForFunction(() => window.impreso === true);
        } else {
            await pagina.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
        }
        await pagina.emulateMediaType('print');
        try {
            const impresa = await pagina.evaluate(principal => ({
                igual: document.getElementById('impresion').shadowRoot.innerHTML === principal,
                visible: getComputedStyle(document.getElementById('impresion')).display !== 'none',
                trabajo: getComputedStyle(document.getElementById('trabajo')).display,
                bordes: [...document.getElementById('impresion').shadowRoot.querySelectorAll('.matriz td')]
                    .map(td => getComputedStyle(td).borderLeftWidth).filter(b => b !== '0px').length,
            }), principal);
            assert.deepStrictEqual(impresa, { igual: true, visible: true, trabajo: 'none', bordes: 0 }, 'the chain printed from ' + como);
            // Neither page's style reaches the other's: no bar in a matrix without one.
            assert.strictEqual(await letra(), letraDeLaPagina, 'the solution\'s style reaches the page');
            if (como === 'the button') {
                await pagina.pdf({ path: path.join(trabajo, 'cadena.pdf') });
                await pagina.screenshot({ path: path.join(trabajo, 'cadena-impresa.png') });
            }
        } finally {
            await pagina.emulateMediaType(null);
        }
    }
    // Before any matrix: words, and nothing to download.
    await empiezaOtra();
    await esperaPregunta();
    await pagina.click('#bajarLatex');
    await pagina.waitForFunction(() => document.getElementById('solucionAviso').textContent !== '');
    assert.match(await textoDe('#solucionAviso'), /Aún no hay solución/);
});

prueba('the grading view gives opfilas-corrige\'s table and CSV on answers files correct, incorrect and not text', async () => {
    const carpeta = fs.mkdtempSync(path.join(trabajo, 'entregas-'));
    const correctas = fs.readFileSync(path.join(EJERCICIO, 'respuestas.txt'));
    const archivos = {
        'matriz.txt': fs.readFileSync(path.join(EJERCICIO, 'matriz.txt')),
        'ana.txt': correctas,
        'benito.txt': Buffer.from(respuestasEjercicio.split('\n').slice(0, 12).join('\n') + '\n'), // stops halfway
        'carla.png': Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13]),
        'dario.txt': Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from(respuestasEjercicio.replace(/\n/g, '\r\n'))]),
    };
    for (const [nombre, bytes] of Object.entries(archivos))
        fs.writeFileSync(path.join(carpeta, nombre), bytes);
    const entregas = ['dario.txt', 'ana.txt', 'carla.png', 'benito.txt'];
    await (await pagina.$('#corrigeEjercicio')).uploadFile(path.join(carpeta, 'matriz.txt'));
    await (await pagina.$('#corrigeRespuestas')).uploadFile(...entregas.map(e => path.join(carpeta, e)));
    for (const meta of ['reducida', 'escalonada']) {
        await pagina.select('#corrigeMeta', meta);
        await pagina.evaluate(() => { document.getElementById('corrigeTabla').hidden = true; });
        await pagina.click('#corrige');
        await pagina.waitForFunction(() => !document.getElementById('corrigeTabla').hidden, { polling: 'mutation', timeout: 10000 });
        const tabla = enUnaCarpeta(comandoCorrige, [meta, 'matriz.txt', ...entregas], archivos).toString();
        assert.strictEqual(await textoDe('#corrigeTabla'), tabla, 'the table, goal ' + meta);
        assert.match(tabla, /correcto[\s\S]*incorrecto[\s\S]*error/);
        const csv = await descarga('#bajarCsv', 'correccion.csv');
        assert.ok(csv.equals(enUnaCarpeta(comandoCorrige, ['--csv', meta, 'matriz.txt', ...entregas], archivos)), 'the CSV, goal ' + meta);
    }
    await sinViolaciones(pagina, 'with a grading shown');
    // An exercise that cannot reach its goal is said, as the command says it.
    await pagina.select('#corrigeMeta', 'identidad');
    await (await pagina.$('#corrigeEjercicio')).uploadFile(path.join(ejemplos, 'singular-3x3.txt'));
    await pagina.click('#corrige');
    await pagina.waitForFunction(() => /No se puede corregir/.test(document.getElementById('corrigeEstado').textContent));
    assert.match(await textoDe('#corrigeEstado'), /meta identidad: /);
});

prueba('the slowest answer of the example exercise', async () => {
    await empiezaOtra();
    await esperaPregunta();
    let lenta = 0;
    for (const linea of respuestasEjercicio.split('\n').slice(0, -1))
        lenta = Math.max(lenta, await respondeMidiendo(linea));
    assert.strictEqual((await esperaFin()).estado, 0);
    console.log('figure: the slowest answer of the example exercise, Enter to the next prompt on screen: ' +
                lenta.toFixed(1) + ' ms');
});

prueba('time from Enter to the inverse of a 20 x 20 matrix on screen', async () => {
    let datos = '20 20\n';
    for (let i = 0; i < 20; ++i)
        datos += Array.from({ length: 20 }, (_, j) => (i === j ? '2' : '1')).join(' ') + '\n';
    const archivo = path.join(trabajo, 'veinte.txt');
    fs.writeFileSync(archivo, datos);
    await empiezaOtra();
    await carga(archivo);
    for (const linea of ['0', 'veinte.txt'])
        await teclea(linea);
    await esperaPregunta();
    const ms = await respondeMidiendo('200');
    assert.match(await transcripcion(), / Inversa\.\n/);
    console.log('figure: Enter to the inverse of 20 x 20 on screen: ' + ms.toFixed(1) + ' ms');
});

prueba('a 1000 x 1000 data file: Enter to the menu, against the terminal and the transcript shown in one piece', async () => {
    const filas = [];
    for (let i = 0; i < 1000; ++i)
        filas.push(Array.from({ length: 1000 }, (_, j) => ((i * 7 + j * 13) % 19) - 9).join(' '));
    const datos = '1000 1000\n' + filas.join('\n') + '\n';
    const archivo = path.join(trabajo, 'mil.txt');
    fs.writeFileSync(archivo, datos);
    await carga(archivo);
    await empiezaOtra();
    await teclea('0');
    await esperaPregunta();
    const enPagina = await respondeMidiendo('mil.txt');
    assert.strictEqual(await pagina.evaluate(() => document.body.dataset.pregunta), 'menu');
    // Its size only, in the panel.
    const panel = await pagina.$eval('#panel', e => ({ texto: e.textContent, tablas: e.querySelectorAll('table').length }));
    assert.match(panel.texto, /1000 × 1000, demasiado grande/);
    assert.strictEqual(panel.tablas, 0);
    const terminal = enLaTerminal('0\nmil.txt\n0\n', { 'mil.txt': datos });
    const deUnaVez = await pagina.evaluate(() => new Promise(listo => {
        const texto = document.getElementById('texto');
        const todo = texto.textContent;
        texto.textContent = '';
        requestAnimationFrame(() => setTimeout(() => {
            const inicio = performance.now();
            texto.textContent = todo;
            document.getElementById('respuesta').scrollIntoView({ block: 'nearest', inline: 'nearest' });
            requestAnimationFrame(() => setTimeout(() => listo(performance.now() - inicio), 0));
        }, 0));
    }));
    await teclea('0');
    assert.strictEqual((await esperaFin()).estado, 0);
    assert.ok((await descarga('#bajarTranscripcion', 'transcripcion.txt')).equals(terminal.salida),
              'the 1000 x 1000 transcript differs from the terminal program');
    console.log('figure: 1000 x 1000 data file, Enter to the menu on screen: ' + enPagina.toFixed(0) + ' ms; ' +
                'the terminal program\'s whole run ' + terminal.ms.toFixed(0) + ' ms; the transcript shown in one piece ' +
                deUnaVez.toFixed(0) + ' ms; ratio ' + (enPagina / (terminal.ms + deUnaVez)).toFixed(2) + ' (target: at most 2)');
});

// The phone, and a wide screen, in a session halfway: the answer line on
// screen, room above it, and nothing wider than the screen.
prueba('phone (390 x 844, 390 x 450 with the keyboard open) and desktop layouts, with screenshots; axe finds nothing', async () => {
    for (const [ancho, alto, nombre] of [[390, 844, 'movil'], [390, 450, 'movil-teclado'], [1280, 800, 'escritorio']]) {
        const contexto = await navegador.createBrowserContext(); // storage of its own: no session kept from another
        try {
            const p = await nuevaPagina({ ancho, alto, contexto });
            await p.goto(urlPagina);
            await esperaBanner(p);
            await sinViolaciones(p, 'at the start (' + nombre + ')');
            for (const linea of ['0', 'invertible-3x3.txt'])
                await teclea(linea, p);
            await opera('F2-1/2F1', p);
            await teclea('7', p); // a refused code: the page says what it expects
            await escribeOperacion('F9+F1', p); // refused beside the field
            await p.focus('#respuesta');
            await p.screenshot({ path: path.join(trabajo, nombre + '.png') }); // before what it may show wrong
            const medidas = await p.evaluate(() => {
                const caja = id => {
                    const { top, bottom, left, right } = document.getElementById(id).getBoundingClientRect();
                    return { top, bottom, left, right };
                };
                return { respuesta: caja('respuesta'), operacion: caja('operacion'), terminal: caja('terminal'), panel: caja('panel'),
                         ancho: document.documentElement.scrollWidth, alto: innerHeight, anchoVentana: innerWidth,
                         linea: parseFloat(getComputedStyle(document.getElementById('transcripcion')).lineHeight) };
            });
            const enPantalla = c => c.top >= 0 && c.bottom <= medidas.alto && c.left >= 0 && c.right <= medidas.anchoVentana;
            assert.ok(enPantalla(medidas.respuesta), nombre + ': the answer line is off screen ' + JSON.stringify(medidas));
            assert.ok(enPantalla(medidas.panel), nombre + ': the panel is off screen ' + JSON.stringify(medidas));
            assert.ok(enPantalla(medidas.operacion), nombre + ': the Operación line is off screen');
            assert.ok(medidas.ancho <= medidas.anchoVentana, nombre + ': the page is wider than the screen');
            // With the keyboard open the question, its options and the help
            // stand beside the answer: the transcript keeps a few lines.
            const encima = alto < 600 ? 4 * medidas.linea : 0.4 * medidas.alto;
            assert.ok(medidas.respuesta.top - Math.max(0, medidas.terminal.top) >= encima,
                      nombre + ': no room above the answer line');
            await sinViolaciones(p, 'in the middle of a session (' + nombre + ')');
            // Writing on the Operación line: the matrix, at the left, in view.
            await p.focus('#operacion');
            assert.strictEqual(await p.$eval('#transcripcion', e => e.scrollLeft), 0, nombre + ': the matrix is scrolled away');
            assert.ok(enPantalla(await p.$eval('#operacion', e => e.getBoundingClientRect().toJSON())),
                      nombre + ': the Operación line is off screen while written on');
            await p.screenshot({ path: path.join(trabajo, nombre + '-operacion.png') });
        } finally {
            await contexto.close();
        }
    }
});

// The sizes a student meets: two phones, one with its keyboard open, a desktop.
const PANTALLAS = [[360, 640, 'movil-pequeno'], [390, 844, 'movil'], [390, 450, 'movil-teclado'], [1280, 800, 'escritorio']];
const esMovil = ancho => ancho < 1000;

// A page of its own storage at this size, its banner shown; f(p) runs in it.
async function enPantalla(ancho, alto, f) {
    const contexto = await navegador.createBrowserContext();
    try {
        const p = await nuevaPagina({ ancho, alto, contexto });
        await p.goto(urlPagina);
        await esperaBanner(p);
        try {
            return await f(p);
        } catch (error) {
            await p.screenshot({ path: path.join(trabajo, 'fallo-' + ancho + 'x' + alto + '.png') });
            throw error;
        }
    } finally {
        await contexto.close();
    }
}

// Is this text shown whole somewhere, inside the screen and inside every
// box that clips it, at a readable size (12 CSS px at least)?
function textoLegible(p, frase) {
    return p.evaluate(frase => {
        const dentro = (c, m) => c.top >= m.top - 0.5 && c.bottom <= m.bottom + 0.5 && c.left >= m.left - 0.5 && c.right <= m.right + 0.5;
        const pantalla = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
        const recorrido = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let nodo = recorrido.nextNode(); nodo; nodo = recorrido.nextNode()) {
            for (let k = nodo.data.indexOf(frase); k >= 0; k = nodo.data.indexOf(frase, k + 1)) {
                const rango = document.createRange();
                rango.setStart(nodo, k);
                rango.setEnd(nodo, k + frase.length);
                const cajas = [...rango.getClientRects()];
                if (cajas.length === 0 || parseFloat(getComputedStyle(nodo.parentElement).fontSize) < 12)
                    continue;
                let visible = cajas.every(c => c.width > 0 && dentro(c, pantalla));
                for (let e = nodo.parentElement; visible && e; e = e.parentElement) {
                    const estilo = getComputedStyle(e);
                    if (estilo.visibility === 'hidden' || estilo.display === 'none')
                        visible = false;
                    else if (estilo.overflowX !== 'visible' || estilo.overflowY !== 'visible')
                        visible = cajas.every(c => dentro(c, e.getBoundingClientRect()));
                }
                if (visible)
                    return true;
            }
        }
        return false;
    }, frase);
}

// The controls a finger can reach, smaller than 44 x 44 CSS px.
const controlesPequenos = p => p.evaluate(() => [...document.querySelectorAll('button, input, select, textarea, summary, a[href]')]
    .filter(e => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
    .map(e => ({ e, c: e.getBoundingClientRect() }))
    .filter(({ c }) => c.width < 44 || c.height < 44)
    .map(({ e, c }) => (e.id || e.textContent.trim().slice(0, 20) || e.tagName) + ' ' + c.width.toFixed(0) + 'x' + c.height.toFixed(0)));

const anchoDeLaPagina = p => p.evaluate(() => ({ pagina: document.documentElement.scrollWidth, pantalla: innerWidth }));

const OPCIONES_INICIO = ['Lectura de datos por teclado.', 'Lectura de datos en un archivo.'];
const OPCIONES_MENU = ['deshacer operacion anterior.', 'salir.', 'multiplicar una fila por una constante no nula.',
                       'sumar a una fila un multiplo de otra.', 'intercambiar dos filas.'];

prueba('at each screen, each question readable beside its answer: the options, the folder\'s files, a name not there explained and not sent; 44 px targets on a phone; the focus kept; the end in view; axe at the end', async () => {
    for (const [ancho, alto, nombre] of PANTALLAS) {
        await enPantalla(ancho, alto, async p => {
            const legible = async (frases, momento) => {
                for (const frase of frases)
                    assert.ok(await textoLegible(p, frase), nombre + ': «' + frase + '» cannot be read ' + momento);
                assert.ok(await dentroDeLaPantalla(p, '#respuesta'), nombre + ': the answer line is off screen ' + momento);
            };
            const pequenos = async momento => {
                if (esMovil(ancho))
                    assert.deepStrictEqual(await controlesPequenos(p), [], nombre + ': controls under 44 px ' + momento);
            };
            await esperaPregunta(p);
            await legible(OPCIONES_INICIO, 'at the first question');
            await pequenos('at the first question');
            // Before any matrix, the side column keeps its width within the screen.
            const alPrincipio = await anchoDeLaPagina(p);
            assert.ok(alPrincipio.pagina <= alPrincipio.pantalla, nombre + ': the page is wider than the screen at the first question ' +
                      JSON.stringify(alPrincipio));
            await teclea('0', p);
            await legible(['Nombre del archivo de datos :'], 'at the file prompt');
            const archivos = await p.$$eval('#opciones button', bs => bs.map(b => b.textContent));
            assert.ok(archivos.includes('invertible-3x3.txt'), nombre + ': the folder\'s files are not beside the question');
            assert.ok(await dentroDeLaPantalla(p, '#opciones button'), nombre + ': the file list is off screen at its question');
            // A slip: told, kept in the field, nothing sent.
            const antes = { texto: await transcripcion(p), preguntas: await preguntas(p) };
            await p.type('#respuesta', 'invertible-3x3');
            await p.keyboard.press('Enter');
            assert.match(await textoDe('#ayuda', p), /No hay ningún archivo «invertible-3x3».*¿quería decir invertible-3x3\.txt\?/);
            assert.deepStrictEqual({ texto: await transcripcion(p), preguntas: await preguntas(p) }, antes, nombre + ': a name not there was sent');
            assert.strictEqual(await p.$eval('#respuesta', e => e.value), 'invertible-3x3');
            assert.ok(await dentroDeLaPantalla(p, '#ayuda'), nombre + ': the help is off screen');
            await pequenos('at the file prompt');
            const n = await preguntas(p);
            await (await p.$$('#opciones button'))[archivos.indexOf('invertible-3x3.txt')].click();
            await esperaOtra(p, n);
            await legible(OPCIONES_MENU, 'at the menu');
            for (const linea of ['2', '2', '-1/2', '1'])
                await teclea(linea, p);
            await legible(OPCIONES_MENU, 'at the menu after a step');
            // "Pista" and "Aplicar" tapped: the focus, and a phone's keyboard,
            // stay on the Operación line; the hint goes with the matrix it was of.
            await p.focus('#operacion');
            await p.type('#operacion', 'F3-1/2F1');
            const pistas = await p.evaluate(() => Number(document.body.dataset.respuestasDePista || 0));
            await p.click('#pista');
            await p.waitForFunction(n => Number(document.body.dataset.respuestasDePista || 0) > n, { polling: 'mutation' }, pistas);
            assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'operacion', nombre + ': "Pista" took the focus');
            assert.match(await textoDe('#pistaTexto', p), /^Pista/);
            const m = await preguntas(p);
            await p.click('#operar button');
            await esperaOtra(p, m);
            assert.strictEqual(await p.evaluate(() => document.activeElement.id), 'operacion', nombre + ': "Aplicar" took the focus');
            assert.deepStrictEqual(await p.evaluate(() => ({ pista: document.getElementById('pistaTexto').textContent,
                                                             escribirla: document.getElementById('usaPista').hidden })),
                                   { pista: '', escribirla: true }, nombre + ': the hint of the matrix before the step stays');
            await legible(OPCIONES_MENU, 'at the menu after "Aplicar"');
            await teclea('7', p); // refused: the help shows, the answer line stays
            assert.match(await textoDe('#ayuda', p), /Un código del menú/);
            await legible(OPCIONES_MENU, 'with the help shown');
            assert.ok(await dentroDeLaPantalla(p, '#ayuda'), nombre + ': the help is off screen');
            assert.ok(await dentroDeLaPantalla(p, '#panel'), nombre + ': the matrix is off screen at the menu');
            await pequenos('mid-session');
            const ancha = await anchoDeLaPagina(p);
            assert.ok(ancha.pagina <= ancha.pantalla, nombre + ': the page is wider than the screen ' + JSON.stringify(ancha));
            await p.screenshot({ path: path.join(trabajo, 'pregunta-' + nombre + '.png') });
            await teclea('0', p);
            const fin = await esperaFin(p);
            assert.strictEqual(fin.foco, 'transcripcion', nombre + ': the focus at the end');
            assert.ok(await dentroDeLaPantalla(p, '#estado'), nombre + ': the end\'s status is off screen');
            assert.ok(await dentroDeLaPantalla(p, '#panel'), nombre + ': the final matrix is off screen');
            // The finished transcript scrolled from the keyboard.
            const abajo = await p.$eval('#transcripcion', e => e.scrollTop);
            await p.keyboard.press('PageUp');
            await p.waitForFunction(abajo => document.getElementById('transcripcion').scrollTop < abajo, {}, abajo);
            await sinViolaciones(p, 'at the end of a session (' + nombre + ')');
            await p.screenshot({ path: path.join(trabajo, 'fin-' + nombre + '.png') });
        });
    }
});

// What a finger can reach of each button of the list beside the question:
// the button scrolled into view as a finger scrolls (the boxes that hide
// what overflows them left as they are) and found under the finger.
const fueraDelAlcance = p => p.evaluate(() => {
    const ocultan = [...document.querySelectorAll('#tarea, #tarea *')].filter(e => getComputedStyle(e).overflowY === 'hidden');
    return [...document.querySelectorAll('#opciones button')].filter(b => {
        b.scrollIntoView({ block: 'nearest' });
        const c = b.getBoundingClientRect();
        const tocado = document.elementFromPoint(c.left + c.width / 2, c.top + c.height / 2);
        return tocado !== b || ocultan.some(e => e.scrollTop !== 0);
    }).map(b => b.textContent);
});

prueba('at the file question on each screen: a class\'s worth of files each within a finger\'s reach beside it; a name longer than the program reads said at once, refused tapped or typed', async () => {
    const carpeta = fs.mkdtempSync(path.join(trabajo, 'clase-'));
    const archivos = Array.from({ length: 18 }, (_, k) => path.join(carpeta, 'ejercicio-' + String(k + 1).padStart(2, '0') + '.txt'));
    const largo = path.join(carpeta, 'entrega-de-la-practica-2-de-algebra-v2.txt'); // 42 bytes: read as 39
    for (const archivo of [...archivos, largo])
        fs.writeFileSync(archivo, '2 2\n1 2\n3 4\n');
    for (const [ancho, alto, nombre] of PANTALLAS) {
        await enPantalla(ancho, alto, async p => {
            await (await p.$('#selector')).uploadFile(...archivos, largo);
            await p.waitForFunction(n => document.querySelectorAll('#lista button').length >= n, {}, archivos.length + 6);
            assert.match(await textoDe('#estado', p), /«entrega-de-la-practica-2-de-algebra-v2\.txt» tiene un nombre de más de 39 bytes/,
                         nombre + ': the long name not said on loading');
            await teclea('0', p);
            assert.ok(await dentroDeLaPantalla(p, '#opciones'), nombre + ': the file list leaves the screen');
            assert.deepStrictEqual(await fueraDelAlcance(p), [], nombre + ': files beside the question out of a finger\'s reach');
            assert.ok(await dentroDeLaPantalla(p, '#respuesta'), nombre + ': the answer line is off screen beside the files');
            const ancha = await anchoDeLaPagina(p);
            assert.ok(ancha.pagina <= ancha.pantalla, nombre + ': the page is wider than the screen with a long name ' + JSON.stringify(ancha));
            assert.ok(await textoLegible(p, 'Nombre del archivo de datos :'), nombre + ': the question cannot be read beside the files');
            const antes = { texto: await transcripcion(p), preguntas: await preguntas(p) };
            await p.evaluate(() => [...document.querySelectorAll('#opciones button')].find(b => b.textContent.startsWith('entrega-')).click());
            assert.match(await textoDe('#ayuda', p), /más de 39 bytes, que el programa no lee entero.*No se ha enviado nada/, nombre + ': tapped');
            await p.type('#respuesta', path.basename(largo));
            await p.keyboard.press('Enter');
            assert.match(await textoDe('#ayuda', p), /más de 39 bytes, que el programa no lee entero.*No se ha enviado nada/, nombre + ': typed');
            assert.deepStrictEqual({ texto: await transcripcion(p), preguntas: await preguntas(p) }, antes, nombre + ': the long name was sent');
            await p.$eval('#respuesta', e => { e.value = ''; });
            const n = await preguntas(p);
            await p.evaluate(() => [...document.querySelectorAll('#opciones button')].find(b => b.textContent === 'ejercicio-18.txt').click());
            await esperaOtra(p, n);
            assert.strictEqual(await p.evaluate(() => document.body.dataset.pregunta), 'menu', nombre + ': the last file of the list');
        });
    }
});

// A 20 x 20 with fractions, as the data file of a session.
function veinteConFracciones() {
    let datos = '20 20\n';
    for (let i = 0; i < 20; ++i)
        datos += Array.from({ length: 20 }, (_, j) => ((i * 7 + j * 3) % 11 - 5) + '/' + ((i + j) % 4 + 1)).join(' ') + '\n';
    const archivo = path.join(trabajo, 'veinte-fracciones.txt');
    fs.writeFileSync(archivo, datos);
    return archivo;
}

// A 6 x 8 with fractions: as wide as a phone, and as tall as its panel.
function seisPorOchoConFracciones() {
    let datos = '6 8\n';
    for (let i = 0; i < 6; ++i)
        datos += Array.from({ length: 8 }, (_, j) => ((i * 5 + j * 3) % 9 - 4) + '/' + ((i + 2 * j) % 5 + 2)).join(' ') + '\n';
    const archivo = path.join(trabajo, 'seis-ocho.txt');
    fs.writeFileSync(archivo, datos);
    return archivo;
}

prueba('a 20 x 20 and a 6 x 8 with fractions, a goal set: the page never wider than the screen, the panel scrolled sideways with a cue on a phone, wide on a desktop; the menu and the progress read whole', async () => {
    for (const archivo of [veinteConFracciones(), seisPorOchoConFracciones()])
    for (const [ancho, alto, pantalla] of PANTALLAS) {
        const nombre = path.basename(archivo, '.txt') + ' at ' + pantalla;
        await enPantalla(ancho, alto, async p => {
            await carga(archivo, p);
            await p.select('#meta', 'escalonada');
            for (const linea of ['0', path.basename(archivo), '2', '2', '1/3', '1'])
                await teclea(linea, p);
            await esperaMenu(p);
            await p.waitForFunction(() => document.getElementById('metaProgreso').textContent !== '' && document.body.dataset.juzgando !== '1',
                                    { polling: 'mutation', timeout: 20000 });
            await p.focus('#respuesta');
            for (const frase of [...OPCIONES_MENU, await textoDe('#metaProgreso', p)])
                assert.ok(await textoLegible(p, frase), nombre + ': «' + frase + '» cannot be read at the menu');
            assert.ok(await dentroDeLaPantalla(p, '#respuesta'), nombre + ': the answer line is off screen');
            const medidas = await p.evaluate(() => {
                const panel = document.getElementById('panel'), tabla = panel.querySelector('table');
                const cue = panel.querySelector('.desliza');
                return { pagina: document.documentElement.scrollWidth, pantalla: innerWidth, panel: panel.getBoundingClientRect().toJSON(),
                         tabla: tabla.getBoundingClientRect().width, visible: panel.clientWidth, transcripcion: document.getElementById('transcripcion').clientWidth,
                         aviso: getComputedStyle(cue).display !== 'none' && cue.getBoundingClientRect().height > 0 };
            });
            assert.ok(medidas.pagina <= medidas.pantalla, nombre + ': the page is wider than the screen ' + JSON.stringify(medidas));
            assert.ok(medidas.panel.right <= medidas.pantalla, nombre + ': the panel leaves the screen');
            assert.strictEqual(medidas.aviso, medidas.tabla > medidas.visible + 1, nombre + ': the cue that the panel scrolls ' + JSON.stringify(medidas));
            if (!esMovil(ancho))
                assert.ok(medidas.visible >= Math.min(medidas.tabla, medidas.pantalla - medidas.transcripcion - 80),
                          nombre + ': the panel does not take the width it needs ' + JSON.stringify(medidas));
            // Scrolled to its end, the last column is in the panel, in line with the first row's.
            const columnas = await p.evaluate(() => {
                const panel = document.getElementById('panel');
                panel.scrollLeft = panel.scrollWidth;
                const caja = panel.getBoundingClientRect();
                const ultimas = [...panel.querySelectorAll('tbody tr')].map(tr => tr.lastElementChild.getBoundingClientRect());
                return { dentro: ultimas[0].right <= caja.right + 1 && ultimas[0].left >= caja.left,
                         alineadas: ultimas.every(c => Math.abs(c.left - ultimas[0].left) < 0.5) };
            });
            assert.deepStrictEqual(columnas, { dentro: true, alineadas: true }, nombre + ': the last column');
            if (esMovil(ancho))
                assert.deepStrictEqual(await controlesPequenos(p), [], nombre + ': controls under 44 px with the 20 x 20');
            await p.evaluate(() => { document.getElementById('panel').scrollLeft = 0; });
            await p.screenshot({ path: path.join(trabajo, path.basename(archivo, '.txt') + '-' + pantalla + '.png') });
            console.log('figure: ' + nombre + ': the panel shows ' + medidas.visible.toFixed(0) + ' of ' +
                        medidas.tabla.toFixed(0) + ' px, the transcript ' + medidas.transcripcion.toFixed(0) + ' px');
        });
    }
});

// Does leaving the page now warn first? A reload, the warning accepted;
// then the session kept is continued.
async function avisaAlSalir() {
    const antes = dialogos.length;
    await pagina.reload();
    const avisa = dialogos.slice(antes).includes('beforeunload');
    await pagina.waitForSelector('#anterior:not([hidden])');
    await pagina.click('#continuar');
    await esperaMenu();
    return avisa;
}

prueba('"Nueva sesión" asks before dropping steps not downloaded, and downloads them if asked; only the answers download silences the leave warning', async () => {
    await empiezaOtra();
    for (const linea of ['0', 'invertible-3x3.txt'])
        await teclea(linea);
    await opera('F2-1/2F1');
    const antes = await transcripcion();
    await pagina.click('#nueva');
    assert.ok(await pagina.$eval('#confirmaNueva', d => d.open), '"Nueva sesión" did not ask');
    assert.match(await textoDe('#confirmaTexto'), /^Esta sesión tiene 1 paso que no está en ninguna descarga/);
    await sinViolaciones(pagina, 'with "Nueva sesión" asking');
    await pagina.screenshot({ path: path.join(trabajo, 'nueva-sesion.png') });
    await pagina.click('#nuevaCancela');
    assert.strictEqual(await transcripcion(), antes, 'the session was dropped');
    await pagina.keyboard.press('Escape');
    for (const [boton, nombre] of [['#bajarTranscripcion', 'transcripcion.txt'], ['#bajarLatex', 'solucion-invertible-3x3.tex'],
                                   ['#bajarMarkdown', 'solucion-invertible-3x3.md']]) {
        await descarga(boton, nombre);
        assert.ok(await avisaAlSalir(), 'no warning on leaving after downloading ' + nombre);
    }
    await opera('F3-1/2F1');
    const leidas = await descarga('#bajarRespuestas', 'respuestas-invertible-3x3.txt');
    assert.strictEqual(leidas.toString(), '0\ninvertible-3x3.txt\n2\n2\n-1/2\n1\n2\n3\n-1/2\n1\n');
    assert.ok(!(await avisaAlSalir()), 'a warning on leaving after downloading the answers');
    // Downloaded: "Nueva sesión" asks nothing; a step more, and it asks again.
    await pagina.click('#nueva');
    assert.ok(!(await pagina.$eval('#confirmaNueva', d => d.open)), 'it asked with every step downloaded');
    await esperaPregunta();
    for (const linea of ['0', 'invertible-3x3.txt'])
        await teclea(linea);
    await opera('F1<->F3');
    await opera('1/2F2');
    await pagina.click('#nueva');
    assert.match(await textoDe('#confirmaTexto'), /2 pasos/);
    const guardadas = await descarga('#nuevaConDescarga', 'respuestas-invertible-3x3.txt');
    assert.strictEqual(guardadas.toString(), '0\ninvertible-3x3.txt\n3\n1\n3\n1\n2\n1/2\n');
    await esperaPregunta();
    assert.match(await transcripcion(), / 1\/0  1 \?  $/, 'no new session after downloading');
    assert.ok(!(await pagina.$eval('#confirmaNueva', d => d.open)));
    // The session offered after a reload is not dropped unasked either.
    for (const linea of ['0', 'invertible-3x3.txt'])
        await teclea(linea);
    await opera('F2-3F1');
    await pagina.reload();
    await pagina.waitForSelector('#anterior:not([hidden])');
    await pagina.click('#nueva');
    assert.match(await textoDe('#confirmaTexto'), /^La sesión anterior tiene 1 paso/);
    const ofrecidas = await descarga('#nuevaConDescarga', 'respuestas-invertible-3x3.txt');
    assert.strictEqual(ofrecidas.toString(), '0\ninvertible-3x3.txt\n2\n2\n-3\n1\n');
    await esperaPregunta();
    assert.ok(await pagina.$eval('#anterior', e => e.hidden), 'the session offered is still offered');
    // A matrix typed at the keyboard is work too, before any step and while typed.
    for (const tecleadas of [['1', '2', '2', '1', '2'], ['1', '2', '2', '1', '2', '3', '4']]) {
        await empiezaOtra();
        for (const linea of tecleadas)
            await teclea(linea);
        const tecleado = await transcripcion();
        await pagina.click('#nueva');
        assert.ok(await pagina.$eval('#confirmaNueva', d => d.open), '"Nueva sesión" did not ask with a matrix typed: ' + tecleadas);
        assert.match(await textoDe('#confirmaTexto'), /^Esta sesión tiene una matriz tecleada que no está en ninguna descarga/);
        await pagina.click('#nuevaCancela');
        assert.strictEqual(await transcripcion(), tecleado, 'the matrix typed was dropped');
    }
});

// One step (code 2 and its three answers) typed at the prompts: the time
// from each Enter until the next prompt is on screen, summed.
async function pasoMedido(p, i, c) {
    let ms = 0;
    for (const linea of ['2', String(i), c, '1'])
        ms += await respondeMidiendo(linea, p);
    return ms;
}

// From a click in the page until the program waits at its menu, drawn.
function clicMidiendo(p, selector) {
    return p.evaluate(selector => new Promise(listo => {
        const inicio = performance.now();
        document.body.dataset.esperando = '0';
        const observador = new MutationObserver(() => {
            if (document.body.dataset.esperando === '1' && document.body.dataset.pregunta === 'menu') {
                observador.disconnect();
                requestAnimationFrame(() => setTimeout(() => listo(performance.now() - inicio), 0));
            }
        });
        observador.observe(document.body, { attributes: true });
        document.querySelector(selector).click();
    }), selector);
}

// The answers of k steps that leave the matrix's fractions as small as they were.
function pasosDeIdaYVuelta(k) {
    const lineas = [];
    for (let paso = 0; paso < k; ++paso)
        lineas.push('2', String(Math.floor(paso / 2) % 19 + 2), paso % 2 === 0 ? '1/3' : '-1/3', '1');
    return lineas;
}

// The page's long tasks (window.tareas: what was measured, how long) and whether a
// progress word was shown (window.progreso), from now on.
function observaTareas(p) {
    return p.evaluate(() => {
        window.tareas = [];
        window.fase = 'inicio';
        new PerformanceObserver(l => window.tareas.push(...l.getEntries().map(e => window.fase + ' ' + e.duration.toFixed(0)))).observe({ type: 'longtask' });
        window.progreso = false;
        new MutationObserver(() => { window.progreso = window.progreso || document.getElementById('progreso').textContent !== ''; })
            .observe(document.getElementById('progreso'), { childList: true, characterData: true, subtree: true });
    });
}

// The longest of these tasks in each run, in words.
function masLargas(tareas, fases) {
    return fases.map(fase => {
        const suyas = tareas.filter(t => t.startsWith(fase + ' ')).map(t => Number(t.slice(fase.length + 1)));
        return fase + ' ' + (suyas.length > 0 ? Math.max(...suyas) + ' ms' : 'none over 50 ms');
    }).join(', ');
}

prueba('a long session on a 20 x 20 with fractions: a step at step 1 and at step 100, continuing 99 steps kept, "Pista" with a goal, "Volver aquí" at step 99, the end, a replay of 1000 steps (figures)', async () => {
    const archivo = veinteConFracciones();
    const inicio = ['0', 'veinte-fracciones.txt'];
    for (const [ancho, alto] of [[390, 844], [1280, 800]]) {
        await enPantalla(ancho, alto, async p => {
            await observaTareas(p);
            await carga(archivo, p);
            for (const linea of inicio)
                await teclea(linea, p);
            await p.evaluate(() => { window.fase = 'paso1'; });
            const uno = await pasoMedido(p, 2, '1/3');
            const antesDeRecargar = await p.evaluate(() => window.tareas);
            // 99 steps kept in the browser, as a reload leaves them; continued.
            const lineas = [...inicio, ...pasosDeIdaYVuelta(99)];
            await p.evaluate(lineas => localStorage.setItem('opfilas.respuestas', JSON.stringify(
                { lineas, descargadas: 0, sinGuardar: [], futuros: null, resumen: { pasos: 99, archivo: 'veinte-fracciones.txt' } })), lineas);
            await p.reload();
            await p.waitForSelector('#anterior:not([hidden])');
            assert.match(await textoDe('#anteriorTexto', p), /99 pasos con la matriz de veinte-fracciones\.txt/);
            await observaTareas(p);
            const fase = nombre => p.evaluate(nombre => { window.fase = nombre; }, nombre);
            await fase('continuar');
            const continuar = await clicMidiendo(p, '#continuar');
            const progresoAlContinuar = await p.evaluate(() => window.progreso);
            assert.strictEqual((await historial(p)).length, 99, 'the steps continued');
            const terminal = enLaTerminal(lineas.join('\n') + '\n', { 'veinte-fracciones.txt': fs.readFileSync(archivo) });
            const ultima = matrizImpresa(terminal.salida.toString()).slice(-20); // its prompts stand on the line before
            assert.deepStrictEqual(matrizImpresa(await transcripcion(p)), ultima, 'the session continued is not the terminal\'s');
            assert.deepStrictEqual((await panelAccesible(p)).filas, ultima, 'the panel continued');
            await fase('paso100');
            const cien = await pasoMedido(p, 3, '1/3');
            // A hint with a goal set, the goal dropped again.
            await fase('pista');
            const juicios = await p.evaluate(() => Number(document.body.dataset.juicios || 0));
            await p.select('#meta', 'escalonada');
            await p.waitForFunction(n => Number(document.body.dataset.juicios || 0) > n, { polling: 'mutation', timeout: 60000 }, juicios);
            const pistas = await p.evaluate(() => Number(document.body.dataset.respuestasDePista || 0));
            await p.click('#pista');
            await p.waitForFunction(n => Number(document.body.dataset.respuestasDePista || 0) > n, { polling: 'mutation', timeout: 60000 }, pistas);
            assert.match(await textoDe('#pistaTexto', p), /^Pista/);
            await p.select('#meta', '');
            await fase('volver');
            const volver = await clicMidiendo(p, '#pasos > li:nth-child(99) button');
            const estado = await historial(p);
            assert.deepStrictEqual(estado.map(e => e.futuro), [...Array(99).fill(false), true], 'the history after "Volver aquí" at step 99');
            assert.deepStrictEqual((await panelAccesible(p)).filas, matrizImpresa(await transcripcion(p)), 'the panel after "Volver aquí"');
            await fase('fin');
            await teclea('0', p);
            assert.strictEqual((await esperaFin(p)).estado, 0);
            // A replay of an answers file of a thousand steps: drawn once, a word while it runs.
            const largo = path.join(trabajo, 'mil-pasos.txt');
            fs.writeFileSync(largo, [...inicio, ...pasosDeIdaYVuelta(1000), '0'].join('\n') + '\n');
            await fase('reproducir');
            await p.evaluate(() => { window.progreso = false; delete document.body.dataset.terminada; window.inicio = performance.now(); });
            await (await p.$('#selectorRespuestas')).uploadFile(largo);
            await p.waitForFunction(() => document.body.dataset.terminada !== undefined, { polling: 'mutation', timeout: 60000 });
            const reproducir = await p.evaluate(() => new Promise(listo => requestAnimationFrame(() => listo(performance.now() - window.inicio))));
            const conPalabra = await p.evaluate(() => window.progreso);
            assert.strictEqual(await p.evaluate(() => document.body.dataset.terminada), '0');
            assert.strictEqual((await historial(p)).length, 1000, 'the steps replayed');
            // A clock twenty times as fast: the same replay has taken long enough for its word, whatever the machine.
            await p.evaluate(() => {
                const propio = performance.now.bind(performance), desde = propio();
                performance.now = () => desde + 20 * (propio() - desde);
                window.progreso = false;
                delete document.body.dataset.terminada;
            });
            await (await p.$('#selectorRespuestas')).uploadFile(largo);
            await p.waitForFunction(() => document.body.dataset.terminada !== undefined, { polling: 'mutation', timeout: 60000 });
            assert.ok(await p.evaluate(() => window.progreso), 'no word on screen during a long replay');
            assert.strictEqual(await textoDe('#progreso', p), '', 'the word stays after the replay');
            const tareas = [...antesDeRecargar, ...await p.evaluate(() => window.tareas)];
            console.log('figure: ' + ancho + ' x ' + alto + ', the longest task of each run: ' +
                        masLargas(tareas, ['paso1', 'continuar', 'paso100', 'pista', 'volver', 'fin', 'reproducir']) + ' (target: under 100 ms)');
            console.log('figure: ' + ancho + ' x ' + alto + ', 20 x 20 with fractions: a step at step 1 ' + uno.toFixed(0) + ' ms, at step 100 ' + cien.toFixed(0) +
                        ' ms (ratio ' + (cien / uno).toFixed(2) + ', target at most 1.5); continuing 99 steps kept ' + continuar.toFixed(0) +
                        ' ms, "Volver aquí" at step 99 ' + volver.toFixed(0) + ' ms (' + (continuar / uno).toFixed(1) + ' and ' +
                        (volver / uno).toFixed(1) + ' steps, target at most 10); progress word shown while continuing: ' +
                        (progresoAlContinuar ? 'yes' : 'no') + '; an answers file of 1000 steps replayed in ' + reproducir.toFixed(0) +
                        ' ms, a progress word shown: ' + (conPalabra ? 'yes' : 'no') + '; the tasks' +
                        ' (target: at most 100 ms; all over 50 ms: ' + tareas.join(', ') + ')');
        });
    }
});

prueba('from a static host: a whole session, and no request beyond the page\'s folder', async () => {
    const pedidas = [];
    const tipos = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };
    const servidor = http.createServer((peticion, respuesta) => {
        const ruta = decodeURIComponent(new URL(peticion.url, 'http://localhost').pathname);
        pedidas.push(ruta);
        const nombre = ruta === '/' ? 'index.html' : ruta.slice(1);
        if (nombre.includes('/') || !fs.existsSync(path.join(carpetaPagina, nombre))) {
            respuesta.writeHead(404).end();
            return;
        }
        respuesta.writeHead(200, { 'Content-Type': tipos[path.extname(nombre)] || 'application/octet-stream' });
        respuesta.end(fs.readFileSync(path.join(carpetaPagina, nombre)));
    });
    await new Promise(listo => servidor.listen(0, '127.0.0.1', listo));
    const contexto = await navegador.createBrowserContext();
    try {
        const p = await nuevaPagina({ contexto });
        const propia = 'http://127.0.0.1:' + servidor.address().port + '/';
        const ajenas = [];
        p.on('request', r => { if (!r.url().startsWith(propia) && !/^(data|blob):/.test(r.url())) ajenas.push(r.url()); });
        await p.goto(propia);
        await esperaBanner(p);
        for (const linea of ['1', '2', '2', '1', '2', '3', '4'])
            await teclea(linea, p);
        await opera('F2-3F1', p);
        await teclea('200', p);
        assert.strictEqual((await esperaFin(p)).estado, 0);
        assert.match(await transcripcion(p), / Inversa\.\n/);
        const fuera = pedidas.filter(r => !fs.existsSync(path.join(carpetaPagina, r === '/' ? 'index.html' : r.slice(1))));
        assert.deepStrictEqual([...ajenas, ...fuera], [], 'requests beyond the page\'s folder');
    } finally {
        await contexto.close();
        servidor.close();
    }
});

// A copy of the page, changed, in a folder of its own.
function copiaDeLaPagina(nombre, cambia) {
    const copia = fs.mkdtempSync(path.join(trabajo, nombre + '-'));
    for (const archivo of fs.readdirSync(carpetaPagina)) {
        const bytes = cambia(archivo, fs.readFileSync(path.join(carpetaPagina, archivo)));
        if (bytes !== null)
            fs.writeFileSync(path.join(copia, archivo), bytes);
    }
    return 'file://' + path.join(copia, 'index.html');
}

prueba('the program that cannot start is said in words: its script missing, its WebAssembly refused', async () => {
    const sinPrograma = copiaDeLaPagina('sin-programa', (archivo, bytes) => (archivo === 'opfilas.js' ? null : bytes));
    const sinWasm = copiaDeLaPagina('sin-wasm', (archivo, bytes) =>
        (archivo === 'index.html' ? Buffer.from(bytes.toString('utf8').replace(" 'wasm-unsafe-eval'", '')) : bytes));
    for (const [url, palabras] of [[sinPrograma, /No se pudo cargar el programa/], [sinWasm, /El programa no pudo arrancar/]]) {
        const contexto = await navegador.createBrowserContext();
        try {
            const p = await nuevaPagina({ contexto, errores: [] }); // the browser's own error is expected here
            await p.goto(url);
            await p.waitForFunction(() => document.getElementById('estado').textContent !== '', { polling: 'mutation' });
            assert.match(await textoDe('#estado', p), palabras);
        } finally {
            await contexto.close();
        }
    }
});

require('./tutor_navegador.js')({ prueba, nuevaPagina, teclea, opera, carga, empiezaOtra, sinViolaciones, enUnaCarpeta, dentroDeLaPantalla, textoLegible,
                                  navegador: () => navegador, urlPagina, trabajo, fuente, comandoCorrige, comandoSolucion });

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
    const elegidas = new RegExp(process.env.OPFILAS_PRUEBAS || ''); // a few of them, while working on the page
    for (const { nombre, f } of pruebas.filter(({ nombre }) => elegidas.test(nombre))) {
        try {
            await f();
            console.log('ok: ' + nombre);
        } catch (error) {
            ++fallos;
            console.log('FAILED: ' + nombre + '\n' + error.stack);
            await pagina.screenshot({ path: path.join(trabajo, 'fallo.png') }).catch(() => {});
        }
    }
    const propias = ['file://' + carpetaPagina + '/', 'file://' + trabajo + '/', 'http://127.0.0.1:'];
    const ajenas = peticiones.filter(u => !propias.some(p => u.startsWith(p)) && !/^(blob|data):/.test(u));
    if (ajenas.length > 0) {
        ++fallos;
        console.log('FAILED: requests beyond the page\'s folder:\n' + ajenas.join('\n'));
    } else {
        console.log('ok: no request left the page\'s folder (' + peticiones.length + ' requests)');
    }
    if (erroresConsola.length > 0) {
        ++fallos;
        console.log('FAILED: errors in the console:\n' + erroresConsola.join('\n'));
    } else {
        console.log('ok: no error in the console');
    }
    // The program is some 220 KB of it; the page's own scripts, style and
    // HTML count as compacted into the folder (web/compacta.js).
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
