// The tutor in the page, as a student uses it, for navegador.js: the goal
// from the address and from the choice, the progress after each step
// against opfilas-corrige's own table, the goal met, a shortcut named as
// the grader names it, the system's statement against opfilas-solucion's,
// and hints followed one by one through the Operación line from generated
// exercises of every shape, within the generator's reference solution.
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// The reference answers of an exercise as a student writes them on the
// Operación line: F3-2F1, 1/3F2, F1<->F3. What comes before the first
// menu (the start) and the final 0 are left apart.
function operacionesDe(respuestas) {
    const lineas = respuestas.split('\n').filter(l => l !== '');
    const pasos = [];
    for (let k = 2; k < lineas.length && lineas[k] !== '0';) {
        const codigo = lineas[k];
        if (codigo === '1') {
            pasos.push(lineas[k + 2] + 'F' + lineas[k + 1]);
            k += 3;
        } else if (codigo === '2') {
            const c = lineas[k + 2];
            pasos.push('F' + lineas[k + 1] + (c.startsWith('-') ? c : '+' + c) + 'F' + lineas[k + 3]);
            k += 4;
        } else {
            assert.strictEqual(codigo, '3', 'a reference step of code ' + codigo);
            pasos.push('F' + lineas[k + 1] + '<->F' + lineas[k + 2]);
            k += 3;
        }
    }
    return pasos;
}

// How many lines of answers follow the k-th reference step, the final 0 aside.
function respuestasDespues(respuestas, k) {
    const lineas = respuestas.split('\n').filter(l => l !== '');
    let j = 2;
    for (let paso = 0; paso < k; ++paso)
        j += lineas[j] === '2' ? 4 : 3;
    return lineas.length - 1 - j;
}

// The progress column of opfilas-corrige's table ("2 de 3") for one file.
function progresoDelCorrector(tabla) {
    const fila = String(tabla).split('\n')[1];
    const hallado = / (\d+ de \d+) /.exec(fila);
    return hallado ? hallado[1] : null;
}

const cifras = lista => {
    const orden = [...lista].sort((a, b) => a - b);
    const media = orden.reduce((t, x) => t + x, 0) / Math.max(orden.length, 1);
    return 'median ' + orden[Math.floor(orden.length / 2)].toFixed(1) + ' ms, mean ' + media.toFixed(1) + ' ms, slowest ' +
           orden[orden.length - 1].toFixed(1) + ' ms (' + orden.length + ')';
};

module.exports = function pruebasDelTutor(h) {
    const { prueba, nuevaPagina, teclea, opera, carga, empiezaOtra, sinViolaciones, enUnaCarpeta, dentroDeLaPantalla } = h;
    const generador = path.join(path.dirname(h.comandoCorrige), 'opfilas-ejercicio');
    const EJERCICIO = path.join(h.fuente, 'examples', 'ejercicio');
    const datosEjercicio = fs.readFileSync(path.join(EJERCICIO, 'matriz.txt'));
    const respuestasEjercicio = fs.readFileSync(path.join(EJERCICIO, 'respuestas.txt'), 'latin1');
    const medidas = { pista: [], juicio: [], paso: [] };

    // A page of a browser context of its own (no session kept from
    // another), the goals in its choice; cierra() ends it.
    async function abreTutor({ ancho = 1280, alto = 800, direccion = '' } = {}) {
        const contexto = await h.navegador().createBrowserContext();
        const p = await nuevaPagina({ ancho, alto, contexto });
        await p.goto(h.urlPagina + direccion);
        await p.waitForFunction(() => document.getElementById('meta').options.length > 1 &&
                                      document.body.dataset.esperando === '1', { polling: 'mutation', timeout: 10000 });
        // The downloads, seen as the page hands them to the browser.
        await p.evaluate(() => {
            window.bajadas = [];
            const descarga = self.opfilas.descarga;
            self.opfilas.descarga = (bytes, nombre, tipo) => {
                window.bajadas.push({ nombre, bytes: [...bytes] });
                return descarga(bytes, nombre, tipo);
            };
        });
        return { p, cierra: () => contexto.close() };
    }

    const cuantos = (p, que) => p.evaluate(que => Number(document.body.dataset[que] || 0), que);
    const texto = (p, id) => p.$eval('#' + id, e => e.textContent);

    // Until the tutor has said something more of this kind than before, and
    // has no step left to judge.
    async function esperaMas(p, que, antes) {
        await p.waitForFunction((que, antes) => Number(document.body.dataset[que] || 0) > antes &&
                                                document.body.dataset.juzgando !== '1',
                                { polling: 'mutation', timeout: 10000 }, que, antes);
    }

    // One operation on the Operación line, and the judgement after it:
    // the progress's words and how long each part took.
    async function pasoJuzgado(p, operacion) {
        const antes = await cuantos(p, 'juicios');
        const inicio = Date.now();
        await opera(operacion, p);
        const hecho = Date.now();
        await esperaMas(p, 'juicios', antes);
        medidas.paso.push(hecho - inicio);
        medidas.juicio.push(Date.now() - hecho);
        return texto(p, 'metaProgreso');
    }

    async function pidePista(p) {
        const antes = await cuantos(p, 'respuestasDePista');
        const inicio = Date.now();
        await p.click('#pista');
        await esperaMas(p, 'respuestasDePista', antes);
        medidas.pista.push(Date.now() - inicio);
        return texto(p, 'pistaTexto');
    }

    prueba('the tutor: the goal from the address opens the example exercise; its reference answers on the Operación line, the progress as opfilas-corrige\'s table says it after each step, the goal met at once', async () => {
        const { p, cierra } = await abreTutor({ ancho: 390, alto: 844, direccion: '#meta=identidad&archivo=matriz.txt' });
        try {
            await p.waitForFunction(() => document.body.dataset.pregunta === 'menu', { polling: 'mutation', timeout: 10000 });
            assert.strictEqual(await p.$eval('#meta', s => s.value), 'identidad');
            assert.strictEqual(await texto(p, 'metaAviso'), '');
            const lineas = respuestasEjercicio.split('\n');
            const pasos = operacionesDe(respuestasEjercicio);
            let leidas = '';
            for (const [k, operacion] of pasos.entries()) {
                const dicho = await pasoJuzgado(p, operacion);
                // The same answers as the reference's, as the Operación line types them.
                leidas = lineas.slice(0, lineas.length - 2 - respuestasDespues(respuestasEjercicio, k + 1)).join('\n') + '\n';
                const tabla = enUnaCarpeta(h.comandoCorrige, ['identidad', 'matriz.txt', 'r.txt'],
                                           { 'matriz.txt': datosEjercicio, 'r.txt': leidas });
                if (k < pasos.length - 1) {
                    assert.ok(dicho.includes(': ' + progresoDelCorrector(tabla) + ' columnas como pide la meta.'),
                              'after ' + operacion + ': ' + dicho + '\n' + tabla);
                    assert.match(String(tabla), /^r\.txt +incorrecto /m);
                } else {
                    assert.match(dicho, /^Meta alcanzada: matriz identidad\. .*Descargar respuestas/);
                    assert.match(String(tabla), /^r\.txt +correcto /m);
                }
            }
            assert.strictEqual(await p.evaluate(() => document.body.dataset.meta), 'alcanzada');
            assert.ok(await dentroDeLaPantalla(p, '#metaProgreso'), 'the goal met is off screen on a phone');
            await p.screenshot({ path: path.join(h.trabajo, 'tutor-telefono-meta.png') });
            await sinViolaciones(p, 'with the goal met');
            // The answers downloaded are the program's input as typed, no hint in their name.
            await p.click('#bajarRespuestas');
            const [bajada] = await p.evaluate(() => window.bajadas);
            assert.strictEqual(bajada.nombre, 'respuestas-matriz.txt');
            assert.strictEqual(Buffer.from(bajada.bytes).toString('latin1'), leidas);
            assert.strictEqual(leidas + '0\n', respuestasEjercicio);
        } finally {
            await cierra();
        }
    });

    prueba('the tutor: the goal from the choice, its progress at once; a code 100 named as the grader judges it', async () => {
        const { p, cierra } = await abreTutor();
        try {
            await teclea('0', p);
            await teclea('invertible-3x3.txt', p);
            assert.strictEqual(await texto(p, 'metaProgreso'), '', 'no goal, no progress');
            const antes = await cuantos(p, 'juicios');
            await p.select('#meta', 'reducida');
            await esperaMas(p, 'juicios', antes);
            assert.match(await texto(p, 'metaProgreso'), /^Meta reducida \(forma escalonada reducida\): \d de 3 columnas como pide la meta\. Aún falta: /);
            // Another address in the same page: its goal at once.
            const otra = await cuantos(p, 'juicios');
            await p.evaluate(() => { location.hash = '#meta=escalonada'; });
            await esperaMas(p, 'juicios', otra);
            assert.strictEqual(await p.$eval('#meta', s => s.value), 'escalonada');
            assert.match(await texto(p, 'metaProgreso'), /^Meta escalonada \(forma escalonada\): /);
            const vuelta = await cuantos(p, 'juicios');
            await p.select('#meta', 'reducida');
            await esperaMas(p, 'juicios', vuelta);
            const desde = await cuantos(p, 'juicios');
            await teclea('100', p);
            await esperaMas(p, 'juicios', desde);
            const datos = fs.readFileSync(path.join(h.fuente, 'examples', 'invertible-3x3.txt'));
            const tabla = enUnaCarpeta(h.comandoCorrige, ['reducida', 'invertible-3x3.txt', 'r.txt'],
                                       { 'invertible-3x3.txt': datos, 'r.txt': '0\ninvertible-3x3.txt\n100\n' });
            const atajo = /(atajo: código 100 \(en el paso 1\))/.exec(String(tabla));
            assert.ok(atajo, tabla);
            assert.ok((await texto(p, 'metaProgreso')).includes('El corrector la dará por incorrecta: ' + atajo[1]),
                      await texto(p, 'metaProgreso'));
        } finally {
            await cierra();
        }
    });

    prueba('the tutor on an answers file replayed: the goal met said at its end', async () => {
        const { p, cierra } = await abreTutor({ direccion: '#meta=identidad' });
        try {
            const archivo = path.join(h.trabajo, 'tutor-reproducidas', 'respuestas.txt');
            fs.mkdirSync(path.dirname(archivo), { recursive: true });
            fs.writeFileSync(archivo, respuestasEjercicio, 'latin1');
            await (await p.$('#selectorRespuestas')).uploadFile(archivo);
            await p.waitForFunction(() => document.body.dataset.terminada !== undefined &&
                                          /^Meta alcanzada: matriz identidad\./.test(document.getElementById('metaProgreso').textContent),
                                    { polling: 'mutation', timeout: 10000 });
        } finally {
            await cierra();
        }
    });

    prueba('the tutor: values the address cannot take are said in a word and left out; the session starts as always', async () => {
        const { p, cierra } = await abreTutor({ direccion: '#meta=inversa&archivo=..%2Fsecreto.txt&sistema=tal' });
        try {
            await p.waitForFunction(() => document.getElementById('metaAviso').textContent !== '', { polling: 'mutation' });
            const aviso = await texto(p, 'metaAviso');
            for (const palabras of [/la meta «inversa», que no es ninguna de reducida, escalonada, triangular, identidad/,
                                    /el archivo «\.\.\/secreto\.txt», que no está en la carpeta de trabajo/, /«sistema=tal»/])
                assert.match(aviso, palabras);
            assert.strictEqual(await p.$eval('#meta', s => s.value), '');
            assert.strictEqual(await p.$eval('#sistema', c => c.checked), false);
            assert.strictEqual(await p.evaluate(() => document.body.dataset.pregunta), 'unoCero');
            assert.strictEqual(await p.$eval('#estado', e => e.classList.contains('fallo')), false);
            // A hint before the matrix is whole says so.
            assert.match(await pidePista(p), /La pista llega cuando la matriz está completa/);
        } finally {
            await cierra();
        }
    });

    // As an exercise's task says: the data file loaded, then the address
    // given, Enter, and the page opened again; or the address first.
    prueba('the tutor: the address of an exercise\'s task, given after its data file is loaded, opens it at once and after a reload; given before, once the file is loaded', async () => {
        const archivo = path.join(h.trabajo, 'tarea-7.txt');
        fs.writeFileSync(archivo, '2 3\n1 2 3\n4 5 6\n');
        const direccion = '#meta=reducida&archivo=tarea-7.txt';
        const abierto = async (p, momento) => {
            await p.waitForFunction(() => document.body.dataset.pregunta === 'menu', { polling: 'mutation', timeout: 10000 });
            assert.match(await p.$eval('#panel', e => e.textContent), /Matriz inicial \(tarea-7\.txt\)/, momento);
            assert.strictEqual(await texto(p, 'metaAviso'), '', momento);
            assert.strictEqual(await p.$eval('#meta', s => s.value), 'reducida', momento);
        };
        let { p, cierra } = await abreTutor();
        try {
            await carga(archivo, p);
            await p.evaluate(direccion => { location.hash = direccion; }, direccion);
            await abierto(p, 'the address given at the first question');
            await p.reload();
            await p.waitForSelector('#anterior:not([hidden])');
            assert.match(await texto(p, 'anteriorTexto'), /con la matriz de tarea-7\.txt/);
            await p.waitForFunction(() => document.getElementById('meta').value === 'reducida', { polling: 'mutation' });
            assert.strictEqual(await texto(p, 'metaAviso'), '', 'a file kept in the browser said missing');
            await p.click('#continuar');
            await abierto(p, 'continued after a reload');
        } finally {
            await cierra();
        }
        ({ p, cierra } = await abreTutor({ direccion }));
        try {
            assert.match(await texto(p, 'metaAviso'), /«tarea-7\.txt», que no está en la carpeta de trabajo: cárguelo/);
            await carga(archivo, p);
            await abierto(p, 'the address given before the file');
        } finally {
            await cierra();
        }
    });

    prueba('the tutor on a system: the goal met, the statement under the matrix that opfilas-solucion --sistema ends with', async () => {
        for (const tipo of ['sistema-determinado', 'sistema-indeterminado', 'sistema-incompatible']) {
            const carpeta = path.join(h.trabajo, 'tutor-' + tipo);
            fs.rmSync(carpeta, { recursive: true, force: true });
            execFileSync(generador, ['--filas', '3', '--columnas', '4', '--tipo', tipo, '--semilla', '11', carpeta]);
            const docente = path.join(carpeta, 'docente');
            const nombre = fs.readdirSync(docente).find(f => /^ej-.*\.txt$/.test(f));
            const respuestas = fs.readFileSync(path.join(docente, 'respuestas.txt'), 'latin1');
            const solucion = enUnaCarpeta(h.comandoSolucion, ['--sistema', '--formato', 'texto', 'r.txt'],
                                          { [nombre]: fs.readFileSync(path.join(docente, nombre)), 'r.txt': respuestas });
            const frase = solucion.toString().trim().split('\n').pop();
            assert.match(frase, /^El sistema /);
            // On a phone, and with its keyboard open: the statement read whole under the matrix.
            for (const alto of [844, 450]) {
                const donde = tipo + ' at 390 x ' + alto;
                const { p, cierra } = await abreTutor({ ancho: 390, alto, direccion: '#meta=reducida&sistema=1' });
                try {
                    assert.strictEqual(await p.$eval('#sistema', c => c.checked), true);
                    await carga(path.join(docente, nombre), p);
                    await teclea('0', p);
                    await teclea(nombre, p);
                    for (const operacion of operacionesDe(respuestas))
                        await pasoJuzgado(p, operacion);
                    assert.match(await texto(p, 'metaProgreso'), /^Meta alcanzada: forma escalonada reducida/, donde);
                    assert.strictEqual(await p.$eval('#panel #metaSistema', e => e.textContent), frase, donde);
                    assert.ok(await h.textoLegible(p, frase), donde + ': the statement cannot be read whole');
                    assert.ok(await h.textoLegible(p, await texto(p, 'metaProgreso')), donde + ': the goal met cannot be read whole');
                    if (tipo === 'sistema-indeterminado')
                        await p.screenshot({ path: path.join(h.trabajo, 'tutor-telefono-sistema' + (alto < 600 ? '-teclado' : '') + '.png') });
                    // Not a system: no statement.
                    const antes = await cuantos(p, 'juicios');
                    await p.$eval('#sistema', c => c.click());
                    await esperaMas(p, 'juicios', antes);
                    assert.strictEqual(await p.$('#panel #metaSistema:not([hidden])'), null, donde);
                } finally {
                    await cierra();
                }
            }
        }
    });

    // Five of each shape and goal, the generator's reference solution the bound.
    const FIGURAS = [
        { nombre: 'square', filas: 3, columnas: 3, objetivo: 'reducida' },
        { nombre: 'square, identity', filas: 3, columnas: 3, objetivo: 'identidad' },
        { nombre: 'wide', filas: 3, columnas: 5, objetivo: 'escalonada' },
        { nombre: 'tall', filas: 5, columnas: 3, objetivo: 'triangular' },
        { nombre: 'singular', filas: 4, columnas: 4, rango: 3, objetivo: 'reducida' },
        { nombre: 'rank deficient', filas: 4, columnas: 5, rango: 2, objetivo: 'escalonada' },
    ];

    prueba('the tutor: hints followed one by one through the Operación line, from 30 generated matrices of every shape, reach each goal within the reference solution\'s steps; never applied by themselves; counted in the answers\' name', async () => {
        const { p, cierra } = await abreTutor({ ancho: 1280, alto: 800 });
        try {
            let pistas = 0;
            for (const [f, figura] of FIGURAS.entries()) {
                const carpeta = path.join(h.trabajo, 'tutor-figura-' + f);
                fs.rmSync(carpeta, { recursive: true, force: true });
                const opciones = ['--filas', String(figura.filas), '--columnas', String(figura.columnas), '--objetivo', figura.objetivo,
                                  '--semilla', String(20 + f), '--cantidad', '5'];
                if (figura.rango)
                    opciones.push('--rango', String(figura.rango));
                execFileSync(generador, [...opciones, carpeta]);
                for (const ejercicio of fs.readdirSync(carpeta).filter(d => d.startsWith('ejercicio-')).sort()) {
                    const docente = path.join(carpeta, ejercicio, 'docente');
                    const nombre = fs.readdirSync(docente).find(a => /^ej-.*\.txt$/.test(a));
                    const referencia = operacionesDe(fs.readFileSync(path.join(docente, 'respuestas.txt'), 'latin1')).length;
                    const copia = path.join(h.trabajo, 'tutor-datos', f + '-' + nombre);
                    fs.mkdirSync(path.dirname(copia), { recursive: true });
                    fs.copyFileSync(path.join(docente, nombre), copia);
                    const donde = figura.nombre + ' ' + ejercicio;
                    await empiezaOtra(p);
                    await carga(copia, p);
                    await teclea('0', p);
                    await teclea(path.basename(copia), p);
                    await p.select('#meta', figura.objetivo);
                    let pasos = 0;
                    for (;;) {
                        const dicho = await pidePista(p);
                        if (!dicho.startsWith('Pista: ')) {
                            assert.strictEqual(dicho, 'Sin pista: la matriz ya cumple la meta.', donde);
                            break;
                        }
                        ++pistas;
                        const preguntas = await p.evaluate(() => document.body.dataset.preguntas);
                        await p.click('#usaPista');
                        const operacion = await p.$eval('#operacion', e => e.value);
                        assert.strictEqual(dicho, 'Pista: ' + operacion + ', ' + /, (para .*)\.$/.exec(dicho)[1] + '.', donde);
                        assert.strictEqual(await p.evaluate(() => document.body.dataset.preguntas), preguntas,
                                           donde + ': the hint was sent');
                        const antes = await cuantos(p, 'juicios');
                        const inicio = Date.now();
                        await p.focus('#operacion');
                        await p.keyboard.press('Enter');
                        await esperaMas(p, 'juicios', antes);
                        medidas.paso.push(Date.now() - inicio);
                        ++pasos;
                        assert.ok(pasos <= referencia, donde + ': more steps than the reference\'s ' + referencia);
                    }
                    assert.match(await texto(p, 'metaProgreso'), /^Meta alcanzada: /, donde);
                    assert.strictEqual(await texto(p, 'pistaCuenta'), pistas === 0 ? '' : pistas === 1 ?
                                       '1 pista pedida en esta sesión.' : pistas + ' pistas pedidas en esta sesión.', donde);
                    if (f === 0 && ejercicio === 'ejercicio-01') {
                        await p.screenshot({ path: path.join(h.trabajo, 'tutor-escritorio.png') });
                        await sinViolaciones(p, 'after the hints');
                    }
                    if (f === FIGURAS.length - 1 && ejercicio === 'ejercicio-05') {
                        // The hints counted in the download's name; its bytes the program's input, which the grader passes.
                        const cuenta = await cuantos(p, 'pistas');
                        await p.click('#bajarRespuestas');
                        const bajada = (await p.evaluate(() => window.bajadas)).pop();
                        const base = path.basename(copia).replace(/\.txt$/, '');
                        assert.strictEqual(bajada.nombre, 'respuestas-' + base + '-' + cuenta + (cuenta === 1 ? '-pista' : '-pistas') + '.txt');
                        const tabla = enUnaCarpeta(h.comandoCorrige, [figura.objetivo, path.basename(copia), 'r.txt'],
                                                   { [path.basename(copia)]: fs.readFileSync(copia), 'r.txt': Buffer.from(bajada.bytes) });
                        assert.match(String(tabla), /^r\.txt +correcto /m);
                    }
                    pistas = 0;
                }
            }
        } finally {
            await cierra();
        }
        console.log('figure: a hint, the button to its words on screen: ' + cifras(medidas.pista));
        console.log('figure: the progress checked, from the program asking again to its words on screen: ' + cifras(medidas.juicio));
        console.log('figure: a step through the Operación line to its judgement on screen: ' + cifras(medidas.paso));
    });

    prueba('the tutor on a phone (390 x 844, 390 x 450) and a wide screen: its controls a finger\'s size, in view, axe clean; screenshots', async () => {
        for (const [ancho, alto, nombre] of [[390, 844, 'tutor-telefono'], [390, 450, 'tutor-teclado'], [1280, 800, 'tutor-ancho']]) {
            const { p, cierra } = await abreTutor({ ancho, alto, direccion: '#meta=reducida&archivo=invertible-3x3.txt' });
            try {
                await p.waitForFunction(() => document.body.dataset.pregunta === 'menu' && Number(document.body.dataset.juicios) > 0 &&
                                              document.body.dataset.juzgando !== '1',
                                        { polling: 'mutation', timeout: 10000 });
                await pidePista(p);
                await p.click('#usaPista');
                // With the keyboard open, the goal's choice gives way to the work.
                const controles = alto < 600 ? ['#pista', '#usaPista'] : ['#meta', '#pista', '#usaPista', 'label:has(#sistema)'];
                assert.strictEqual(await p.$eval('#tutor', e => e.getBoundingClientRect().height > 0), alto >= 600, nombre);
                for (const selector of controles) {
                    const caja = await p.$eval(selector, e => { const c = e.getBoundingClientRect(); return { w: c.width, h: c.height }; });
                    if (ancho < 1000)
                        assert.ok(caja.w >= 44 && caja.h >= 44, nombre + ': ' + selector + ' is ' + caja.w + ' x ' + caja.h);
                }
                for (const selector of ['#operacion', '#pistaTexto', '#usaPista'])
                    assert.ok(await dentroDeLaPantalla(p, selector), nombre + ': ' + selector + ' is off screen with a hint asked');
                await p.screenshot({ path: path.join(h.trabajo, nombre + '.png') });
                await sinViolaciones(p, nombre + ' with a hint');
            } finally {
                await cierra();
            }
        }
    });

    prueba('the tutor on a long session: a step with a goal set, to its judgement on screen, at step 1 and at step 100 of a 20 x 20 with fractions (figures)', async () => {
        let datos = '20 20\n';
        for (let i = 0; i < 20; ++i)
            datos += Array.from({ length: 20 }, (_, j) => ((i * 7 + j * 3) % 11 - 5) + '/' + ((i + j) % 4 + 1)).join(' ') + '\n';
        const archivo = path.join(h.trabajo, 'tutor-veinte.txt');
        fs.writeFileSync(archivo, datos);
        // There and back on the rows below the first, as a long session of small steps.
        const operacion = k => 'F' + (Math.floor(k / 2) % 19 + 2) + (k % 2 === 0 ? '+' : '-') + '1/3F1';
        const { p, cierra } = await abreTutor({ direccion: '#meta=escalonada' });
        try {
            await carga(archivo, p);
            await teclea('0', p);
            await teclea('tutor-veinte.txt', p);
            const juzgado = async k => {
                const antes = await cuantos(p, 'juicios');
                const inicio = Date.now();
                await opera(operacion(k), p);
                const hecho = Date.now();
                await esperaMas(p, 'juicios', antes);
                return { todo: Date.now() - inicio, juicio: Date.now() - hecho };
            };
            // The judgement alone, asked again with no step: another goal chosen, and back.
            const rejuzgado = async () => {
                let ms = 0;
                for (const meta of ['triangular', 'escalonada']) {
                    const antes = await cuantos(p, 'juicios');
                    const inicio = Date.now();
                    await p.select('#meta', meta);
                    await esperaMas(p, 'juicios', antes);
                    ms += Date.now() - inicio;
                }
                return ms / 2;
            };
            const uno = await juzgado(0);
            uno.solo = await rejuzgado();
            for (let k = 1; k < 99; ++k)
                await opera(operacion(k), p);
            const cien = await juzgado(99);
            cien.solo = await rejuzgado();
            // The follower still judges after a hundred steps.
            assert.match(await texto(p, 'metaProgreso'), /columnas como pide la meta/);
            console.log('figure: the tutor, 20 x 20 with fractions, goal escalonada: a step to its judgement on screen at step 1 ' +
                        uno.todo + ' ms, at step 100 ' + cien.todo + ' ms (ratio ' + (cien.todo / uno.todo).toFixed(2) +
                        '); of which the judgement, from the program asking again: ' + uno.juicio + ' ms and ' + cien.juicio +
                        ' ms; the judgement alone, asked again: ' + uno.solo + ' ms and ' + cien.solo + ' ms');
        } finally {
            await cierra();
        }
    });
};
