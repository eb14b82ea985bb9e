// The page's grading view in headless Chromium at a phone's size and a
// desktop's, against opfilas-corrige on the same files: a platform's
// download picked as a folder, a class graded with its progress on screen,
// the table cleared when what it graded changes, the CSV and Excel's CSV,
// the platform's sheet filled, a class written from the sheet graded on each
// student's own exercise.
// Screenshots are left in WORK_DIR.
// Usage: node corrige_pagina.js PAGE_DIR SOURCE_DIR WORK_DIR GRADER_COMMAND GENERATOR_COMMAND
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { abreNavegador, descarga, sinViolaciones, pausa } = require('./pagina_comun');

const [carpetaPagina, fuente, trabajo, comandoCorrige, comandoEjercicio] = process.argv.slice(2).map(p => path.resolve(p));
fs.mkdirSync(trabajo, { recursive: true });
const EJERCICIO = path.join(fuente, 'examples', 'ejercicio');
const correctas = fs.readFileSync(path.join(EJERCICIO, 'respuestas.txt'), 'utf8');

// A download as a platform leaves it, with the exercise's data file beside
// the students' folders: each student's files, and what is no answer.
function descargaDeMoodle(dir, alumnos) {
    fs.mkdirSync(dir, { recursive: true });
    fs.copyFileSync(path.join(EJERCICIO, 'matriz.txt'), path.join(dir, 'matriz.txt'));
    fs.writeFileSync(path.join(dir, '.DS_Store'), 'oculto');
    const lineas = correctas.split('\n');
    const formas = [
        correctas,                                             // correct
        lineas.slice(0, 12).join('\n') + '\n',                 // stops halfway
        '\uFEFF' + correctas.replace(/\n/g, '\r\n'),           // correct, as Notepad saves it
        '0\notro.txt\n',                                       // another data file
    ];
    for (let k = 0; k < alumnos; ++k) {
        const nombre = ['Ana García', 'Álvaro Núñez', 'beto Ruiz', 'Óscar Peña', 'Zoe Li'][k % 5] + ' ' + k;
        const carpeta = path.join(dir, nombre + '_' + (10001 + k) + '_assignsubmission_file' + (k % 2 ? '_' : ''));
        fs.mkdirSync(carpeta);
        fs.writeFileSync(path.join(carpeta, 'respuestas.txt'), formas[k % formas.length]);
        if (k % 7 === 0) {
            fs.mkdirSync(path.join(carpeta, 'sub'));
            fs.writeFileSync(path.join(carpeta, 'sub', 'otra vez.txt'), formas[(k + 1) % formas.length]);
        }
    }
    return dir;
}

// The command on the same folder, as a teacher runs it: its output, and
// with conAvisos its lines on standard error too.
function elComando(argumentos, dir, conAvisos = false) {
    const r = spawnSync(comandoCorrige, [...argumentos, path.join(dir, 'matriz.txt'), dir], { maxBuffer: 1 << 26 });
    assert.ok(r.status === 0 || r.status === 1, 'opfilas-corrige failed: ' + r.stderr);
    const avisos = r.stderr.toString().split('\n').filter(Boolean).map(l => l.replace(/^opfilas-corrige: /, ''));
    return conAvisos ? { salida: r.stdout, avisos } : r.stdout;
}

// The students of the platforms' sheets in tests/campus, handing in as
// their downloads name it: two files of one (one of them typed in the
// text box), a late one, one not in the sheet; one of the sheet has none.
function descargaConHoja(dir, plataforma) {
    const lineas = correctas.split('\n');
    const mitad = lineas.slice(0, 12).join('\n') + '\n';
    const caja = '<!DOCTYPE html><html><head><meta charset="UTF-8"></head><body>' +
                 lineas.filter(Boolean).map(l => '<p>' + l + '</p>').join('') + '</body></html>';
    const archivos = plataforma === 'moodle' ? {
        'Álvaro Peña_20001_assignsubmission_file/respuestas.txt': correctas,
        'beto ruiz_20002_assignsubmission_file/respuestas.txt': mitad,
        'beto ruiz_20002_assignsubmission_onlinetext/onlinetext.html': caja,
        'Zoe Íñiguez_20004_assignsubmission_file/r.txt': mitad,
        'Intruso Uno_29999_assignsubmission_file/respuestas.txt': correctas,
    } : {
        'garciaana_3001_5001_respuestas.txt': correctas,
        'nunezbeto_LATE_3002_5002_respuestas.txt': mitad,
        'intrusouno_3999_5003_respuestas.txt': correctas,
    };
    fs.mkdirSync(dir, { recursive: true });
    fs.copyFileSync(path.join(EJERCICIO, 'matriz.txt'), path.join(dir, 'matriz.txt'));
    for (const [ruta, bytes] of Object.entries(archivos)) {
        fs.mkdirSync(path.dirname(path.join(dir, ruta)), { recursive: true });
        fs.writeFileSync(path.join(dir, ruta), bytes);
    }
    return dir;
}

// The sheet filled by the page equals --hoja's, and so do its words beside it.
async function conLaHoja(p, cdp, bajadas, momento) {
    const hojas = path.join(fuente, 'tests', 'campus');
    const casos = [
        { plataforma: 'moodle', hoja: 'moodle-es.csv', parcial: false },
        { plataforma: 'moodle', hoja: 'moodle-es-excel.csv', parcial: true },
        { plataforma: 'moodle', hoja: 'moodle-es-unicode.txt', parcial: false },
        { plataforma: 'canvas', hoja: 'canvas.csv', columna: '101', parcial: true },
    ];
    for (const { plataforma, hoja, columna = '', parcial } of casos) {
        const cual = hoja + (parcial ? ' --parcial' : '') + momento;
        const dir = descargaConHoja(fs.mkdtempSync(path.join(trabajo, 'hoja-')) + '/entregas', plataforma);
        await (await p.$('#corrigeEjercicio')).uploadFile(path.join(dir, 'matriz.txt'));
        await (await p.$('#corrigeCarpeta')).uploadFile(dir);
        await (await p.$('#corrigeHoja')).uploadFile(path.join(hojas, hoja));
        await p.$eval('#corrigeColumna', (e, valor) => { e.value = valor; e.dispatchEvent(new Event('change')); }, columna);
        if (await p.$eval('#corrigeParcial', e => e.checked) !== parcial)
            await p.click('#corrigeParcial');
        await p.select('#corrigeMeta', 'reducida');
        await vacia(p);
        await corrigeYEspera(p);
        const opciones = ['--hoja', path.join(hojas, hoja), ...(columna ? ['--columna', columna] : []), ...(parcial ? ['--parcial'] : [])];
        const comando = elComando([...opciones, 'reducida'], dir, true);
        const rellena = await descarga(p, cdp, bajadas, '#bajarHoja', hoja);
        assert.ok(rellena.equals(comando.salida), 'the sheet filled, ' + cual);
        assert.deepStrictEqual(await p.$$eval('#corrigeAvisos li', l => l.map(li => li.textContent)), comando.avisos, 'the words beside the sheet, ' + cual);
        assert.match((await mostrada(p)).tabla, plataforma === 'moodle' ? /^Álvaro Peña_20001_\S+ +Álvaro Peña +20001 /m : /^garciaana_3001_\S+ +garciaana +3001 /m, 'the student named, ' + cual);
        assert.strictEqual((await mostrada(p)).tabla, elComando(['reducida'], dir).toString(), 'the table, ' + cual);
        // The submissions' long names wrap within the screen.
        const ancho = await p.evaluate(() => ({ pagina: document.documentElement.scrollWidth, pantalla: innerWidth }));
        assert.ok(ancho.pagina <= ancho.pantalla, 'the page is wider than the screen with the words beside the sheet, ' + cual +
                  ' ' + JSON.stringify(ancho));
    }
    await p.screenshot({ path: path.join(trabajo, 'hoja-' + momento.replace(/\D+/g, '') + '.png') });
    // A Canvas export of two assignments needs its column, as the command says.
    await p.$eval('#corrigeColumna', e => { e.value = ''; e.dispatchEvent(new Event('change')); });
    await corrigeYEspera(p);
    assert.match(await p.$eval('#corrigeEstado', e => e.textContent), /^No se puede rellenar la hoja «canvas\.csv»: .*en «Columna de la tarea»\.$/);
    assert.deepStrictEqual(await mostrada(p), { tabla: null, csv: false, excel: false }, 'a sheet refused gives no table' + momento);
    await (await p.$('#corrigeHoja')).evaluate(e => { e.value = ''; e.dispatchEvent(new Event('change')); });
}

// A class written from Moodle's sheet, one exercise a participant, and its
// students' download: one on their own exercise, one on another's, one
// typing the data file's name in capitals, one handing in a file of
// another class.
function claseConEntregas(dir) {
    const hoja = path.join(fuente, 'tests', 'campus', 'moodle-es.csv');
    const escribe = (semilla, clase) => {
        const r = spawnSync(comandoEjercicio, ['--filas', '3', '--columnas', '4', '--semilla', semilla, '--hoja', hoja, clase]);
        assert.strictEqual(r.status, 0, 'opfilas-ejercicio failed: ' + r.stderr);
    };
    escribe('11', path.join(dir, 'clase'));
    escribe('12', path.join(dir, 'otra'));
    const solucion = (clase, numero) => fs.readFileSync(path.join(dir, clase, 'ejercicio-' + numero, 'docente', 'respuestas.txt'), 'utf8');
    const archivos = {
        'Álvaro Peña_20001_assignsubmission_file/respuestas.txt': solucion('clase', '20001'),
        'beto ruiz_20002_assignsubmission_file/respuestas.txt': solucion('clase', '20001'),
        'Zoe Íñiguez_20004_assignsubmission_file/r.txt': solucion('clase', '20004').replace(/^(0\n)(.*)$/m, (_, c, n) => c + n.toUpperCase()),
        'Óscar Muñoz_20003_assignsubmission_file/r.txt': solucion('otra', '20003'),
    };
    for (const [ruta, bytes] of Object.entries(archivos)) {
        fs.mkdirSync(path.dirname(path.join(dir, 'entregas', ruta)), { recursive: true });
        fs.writeFileSync(path.join(dir, 'entregas', ruta), bytes);
    }
    return { hoja, clase: path.join(dir, 'clase'), entregas: path.join(dir, 'entregas') };
}

function comandoEnClase(argumentos, clase, entregas) {
    const r = spawnSync(comandoCorrige, [...argumentos, clase, entregas], { maxBuffer: 1 << 26 });
    assert.ok(r.status === 0 || r.status === 1, 'opfilas-corrige failed: ' + r.stderr);
    return r.stdout;
}

// The class's folder picked: the table, both CSVs and the sheet filled are
// the command's on the same folders; a column given with Moodle's sheet is
// refused in words, as the command refuses it.
async function conUnaClase(p, cdp, bajadas, momento) {
    const { hoja, clase, entregas } = claseConEntregas(fs.mkdtempSync(path.join(trabajo, 'clase-')));
    const caja = await p.$eval('#corrigeClase', e => e.getBoundingClientRect().toJSON());
    assert.ok(p.viewport().width > 390 || (caja.height >= 44 && caja.width >= 44), 'the class\'s picker is too small to touch' + momento +
              ': ' + JSON.stringify(caja));
    await (await p.$('#corrigeClase')).uploadFile(clase);
    assert.strictEqual(await p.$eval('#corrigeEjercicio', e => e.files.length), 0, 'the class takes the data file\'s place' + momento);
    await (await p.$('#corrigeCarpeta')).uploadFile(entregas);
    await p.select('#corrigeMeta', 'reducida');
    await corrigeYEspera(p);
    const tabla = comandoEnClase(['reducida'], clase, entregas).toString();
    for (const nota of [/^Óscar Muñoz_20003\S+ .* incorrecto .*ejercicio ajeno: «ej-03-/m, /mismo ejercicio que/,
                        /nombre del archivo de datos con otras mayúsculas: «EJ-04-/, / ejercicio /])
        assert.match(tabla, nota, 'the command\'s table of the class');
    assert.strictEqual((await mostrada(p)).tabla, tabla, 'the table of the class' + momento);
    const csv = await descarga(p, cdp, bajadas, '#bajarCsv', 'correccion.csv');
    assert.ok(csv.equals(comandoEnClase(['--csv', 'reducida'], clase, entregas)), 'the CSV of the class' + momento);
    const excel = await descarga(p, cdp, bajadas, '#bajarExcel', 'correccion-excel.csv');
    assert.ok(excel.equals(comandoEnClase(['--excel', 'reducida'], clase, entregas)), 'Excel\'s CSV of the class' + momento);

    await (await p.$('#corrigeHoja')).uploadFile(hoja);
    for (const parcial of [false, true]) {
        if (await p.$eval('#corrigeParcial', e => e.checked) !== parcial)
            await p.click('#corrigeParcial');
        await corrigeYEspera(p);
        const rellena = await descarga(p, cdp, bajadas, '#bajarHoja', 'moodle-es.csv');
        const opciones = ['--hoja', hoja, ...(parcial ? ['--parcial'] : [])];
        assert.ok(rellena.equals(comandoEnClase([...opciones, 'reducida'], clase, entregas)), 'the sheet of the class filled' +
                  (parcial ? ' --parcial' : '') + momento);
        assert.match((await mostrada(p)).tabla, /^beto ruiz_20002\S+ .* incorrecto .*ejercicio de otro participante: Álvaro Peña/m);
    }
    await p.$eval('#corrigeColumna', e => { e.value = '101'; e.dispatchEvent(new Event('change')); });
    await corrigeYEspera(p);
    assert.strictEqual(await p.$eval('#corrigeEstado', e => e.textContent),
                       'No se puede rellenar la hoja «moodle-es.csv»: «Columna de la tarea» es para una hoja de Canvas: ' +
                       'la hoja es de Moodle, de una sola tarea.', 'a column with Moodle\'s sheet' + momento);
    assert.deepStrictEqual(await mostrada(p), { tabla: null, csv: false, excel: false }, 'a column with Moodle\'s sheet grades nothing' + momento);
    await p.$eval('#corrigeColumna', e => { e.value = ''; e.dispatchEvent(new Event('change')); });
    await (await p.$('#corrigeHoja')).evaluate(e => { e.value = ''; e.dispatchEvent(new Event('change')); });
    await sinViolaciones(p, 'with a class picked' + momento);
    // A folder without a key is no class, said before anything is graded.
    await (await p.$('#corrigeClase')).uploadFile(path.dirname(hoja));
    await corrigeYEspera(p);
    assert.match(await p.$eval('#corrigeEstado', e => e.textContent), /^No se puede corregir: «campus» no es la carpeta de una clase .*clave\.csv/,
                 'a folder without a key' + momento);
    await (await p.$('#corrigeEjercicio')).uploadFile(path.join(EJERCICIO, 'matriz.txt'));
    assert.strictEqual(await p.$eval('#corrigeClase', e => e.files.length), 0, 'the data file takes the class\'s place' + momento);
}

// The words of the grading's status as they changed, and the longest task
// of the page's thread, from when this is called.
async function observa(p) {
    await p.evaluate(() => {
        window.palabras = [];
        new MutationObserver(() => window.palabras.push(document.getElementById('corrigeEstado').textContent))
            .observe(document.getElementById('corrigeEstado'), { childList: true, characterData: true, subtree: true });
        window.tareaMasLarga = 0;
        new PerformanceObserver(lista => {
            for (const tarea of lista.getEntries())
                window.tareaMasLarga = Math.max(window.tareaMasLarga, tarea.duration);
        }).observe({ type: 'longtask' });
    });
}

async function corrigeYEspera(p) {
    const inicio = Date.now();
    await p.click('#corrige');
    await p.waitForFunction(() => !document.getElementById('corrigeTabla').hidden ||
                                  /No se puede|No hay|fallo/.test(document.getElementById('corrigeEstado').textContent),
                            { polling: 'mutation', timeout: 120000 });
    return Date.now() - inicio;
}

// What a change of the files or the goal leaves: nothing of the grading before.
const vacia = p => p.waitForFunction(() => document.getElementById('corrigeTabla').hidden && document.getElementById('bajarCsv').disabled &&
                                           document.getElementById('bajarExcel').disabled, { polling: 'mutation', timeout: 5000 });

const mostrada = p => p.evaluate(() => ({
    tabla: document.getElementById('corrigeTabla').hidden ? null : document.getElementById('corrigeTabla').textContent,
    csv: !document.getElementById('bajarCsv').disabled,
    excel: !document.getElementById('bajarExcel').disabled,
}));

async function enUnTamano(navegador, ancho, alto) {
    const momento = ' at ' + ancho + ' x ' + alto;
    const p = await navegador.newPage();
    const errores = [];
    p.on('console', m => { if (m.type() === 'error') errores.push(m.text()); });
    p.on('pageerror', e => errores.push('error in the page: ' + e.message));
    await p.setViewport({ width: ancho, height: alto });
    const cdp = await p.target().createCDPSession();
    const bajadas = fs.mkdtempSync(path.join(trabajo, 'descargas-'));
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: bajadas, eventsEnabled: true });
    await p.goto('file://' + path.join(carpetaPagina, 'index.html'));
    await p.waitForFunction(() => document.getElementById('texto').textContent.includes(' 1/0  1 ?  '), { polling: 'mutation' });

    // A small download, every kind of file in it, against the command.
    const pequena = descargaDeMoodle(fs.mkdtempSync(path.join(trabajo, 'moodle-')) + '/entregas', 8);
    await (await p.$('#corrigeEjercicio')).uploadFile(path.join(pequena, 'matriz.txt'));
    await (await p.$('#corrigeCarpeta')).uploadFile(pequena);
    for (const meta of ['reducida', 'escalonada']) {
        await p.select('#corrigeMeta', meta);
        await vacia(p);
        await corrigeYEspera(p);
        const tabla = elComando([meta], pequena).toString();
        assert.strictEqual((await mostrada(p)).tabla, tabla, 'the table of the folder, goal ' + meta + momento);
        assert.match(tabla, /Álvaro Núñez 1_10002_assignsubmission_file_\/respuestas\.txt/);
        assert.doesNotMatch(tabla, /DS_Store|^matriz\.txt/m);
        const csv = await descarga(p, cdp, bajadas, '#bajarCsv', 'correccion.csv');
        assert.ok(csv.equals(elComando(['--csv', meta], pequena)), 'the CSV, goal ' + meta + momento);
        const excel = await descarga(p, cdp, bajadas, '#bajarExcel', 'correccion-excel.csv');
        assert.ok(excel.equals(elComando(['--excel', meta], pequena)), 'Excel\'s CSV, goal ' + meta + momento);
    }
    await p.evaluate(() => document.getElementById('corrigeTabla').scrollIntoView());
    await p.screenshot({ path: path.join(trabajo, 'corregida-' + ancho + '.png') });
    await sinViolaciones(p, 'with a grading shown' + momento);
    // The table's long lines scroll in their own box.
    const anchos = await p.evaluate(() => ({ tabla: document.getElementById('corrigeTabla').getBoundingClientRect().width,
                                            seccion: document.getElementById('corregir').getBoundingClientRect().width }));
    assert.ok(anchos.tabla <= anchos.seccion, 'the table is wider than its section' + momento);

    await conLaHoja(p, cdp, bajadas, momento);
    await conUnaClase(p, cdp, bajadas, momento);

    // A class of 150: the thread handed back, how far it has gone on screen.
    const clase = descargaDeMoodle(fs.mkdtempSync(path.join(trabajo, 'clase-')) + '/entregas', 131);
    const archivos = elComando(['--csv', 'reducida'], clase).toString().split('\r\n').length - 2;
    assert.strictEqual(archivos, 150, 'the class\'s files');
    await (await p.$('#corrigeCarpeta')).uploadFile(clase);
    await vacia(p);
    await p.select('#corrigeMeta', 'reducida');
    await observa(p);
    const ms = await corrigeYEspera(p);
    const { palabras, tareaMasLarga } = await p.evaluate(() => ({ palabras: window.palabras, tareaMasLarga: window.tareaMasLarga }));
    const avances = palabras.filter(t => /^Corrigiendo… \d+ de 150$/.test(t));
    assert.ok(avances.length >= 2, 'no progress shown while grading: ' + palabras.join(' | '));
    assert.strictEqual((await mostrada(p)).tabla, elComando(['reducida'], clase).toString(), 'the table of the class' + momento);
    console.log('figure: grading 150 files' + momento + ': ' + ms + ' ms, the longest task ' + tareaMasLarga.toFixed(0) +
                ' ms, progress told ' + avances.length + ' times');

    // A change while it grades stops it: the table of the files before never shows.
    await p.click('#corrige');
    await p.waitForFunction(() => /Corrigiendo… \d+ de/.test(document.getElementById('corrigeEstado').textContent), { polling: 'mutation' });
    await p.screenshot({ path: path.join(trabajo, 'corrigiendo-' + ancho + '.png') });
    await (await p.$('#corrigeRespuestas')).uploadFile(path.join(EJERCICIO, 'respuestas.txt'));
    await vacia(p);
    await pausa(500); // the grading of the folder had its chance to show
    assert.deepStrictEqual(await mostrada(p), { tabla: null, csv: false, excel: false }, 'the files changed while grading' + momento);
    assert.strictEqual(await p.$eval('#corrigeCarpeta', e => e.files.length), 0, 'the folder stays beside the files chosen');
    await corrigeYEspera(p);
    assert.match((await mostrada(p)).tabla, /^respuestas\.txt +correcto/m);
    assert.deepStrictEqual(errores, [], 'errors in the console' + momento);
    await p.close();
}

(async () => {
    const navegador = await abreNavegador(puppeteer, trabajo);
    let fallos = 0;
    for (const [ancho, alto] of [[390, 844], [1280, 800]]) {
        try {
            await enUnTamano(navegador, ancho, alto);
            console.log('ok: the grading view at ' + ancho + ' x ' + alto);
        } catch (error) {
            ++fallos;
            console.log('FAILED: the grading view at ' + ancho + ' x ' + alto + '\n' + error.stack);
        }
    }
    await navegador.close();
    process.exit(fallos === 0 ? 0 : 1);
})().catch(error => {
    console.log(error.stack);
    process.exit(1);
});
