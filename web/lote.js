// Replays in memory, for the worked solution and the grading: each a run of
// its own of the page's program, asked what to do (Module.encargo, see
// web/tareas.cpp), which hands back its bytes (Module.entrega). The
// grading takes a run for the exercise, two for each answers file and one
// for the table, as opfilas-corrige takes its steps. An answers file to
// replay in the page is read by the commands' reader in a run too.
(function (raiz) {
    'use strict';

    const aBytes = texto => new TextEncoder().encode(texto);
    const aTexto = bytes => new TextDecoder().decode(bytes);
    // What the commands read of an answers file: enough for the reader to
    // tell one too large, without copying a huge one into the program.
    const MAXIMO_RESPUESTAS = 1024 * 1024 + 1;
    const leidas = bytes => bytes.subarray(0, MAXIMO_RESPUESTAS);

    // The folder's file that the program opens by this name, or null: the
    // name as the terminal finds it in its current folder ("./" before it
    // too), none in another folder.
    function archivoDe(archivos, nombre) {
        const partes = nombre.split('/').filter(parte => parte !== '' && parte !== '.');
        if (nombre.startsWith('/') || nombre.endsWith('/') || partes.length !== 1)
            return null;
        return archivos.get(partes[0]) || null;
    }

    // One run, started: its encargo's strings as UTF-8, the folder's files in
    // its working folder; termina(error, entregado) is told at its end, with
    // what it handed back by name. A replay in memory reads nothing that
    // waits, so it has ended when this returns.
    function arranca(encargo, archivos, termina) {
        const pedido = {};
        for (const [clave, valor] of Object.entries(encargo))
            pedido[clave] = typeof valor === 'string' && clave !== 'tipo' ? aBytes(valor) : valor;
        const entregado = {};
        let acabado = false;
        const acaba = motivo => { if (!acabado) { acabado = true; termina(motivo, entregado); } };
        const opciones = {
            encargo: pedido,
            entrega: (clave, bytes) => { entregado[clave] = bytes; },
            print: () => {},
            printErr: () => {},
            onExit: () => acaba(null),
            onAbort: motivo => acaba(motivo || new Error('abort')),
            archivo: nombre => archivoDe(archivos, nombre),
        };
        // The run's end unwinds its stack with an ExitStatus, told by onExit.
        const despues = motivo => { if (!(motivo && motivo.name === 'ExitStatus')) acaba(motivo); };
        try {
            Promise.resolve(raiz.crearOpfilas(opciones)).catch(despues);
        } catch (motivo) {
            despues(motivo);
        }
    }

    function ejecuta(encargo, archivos = new Map()) {
        return new Promise((listo, falla) => arranca(encargo, archivos, (motivo, entregado) => (motivo ? falla(motivo) : listo(entregado))));
    }

    const comoSolucion = hecho => (hecho.solucion ? { solucion: hecho.solucion } : { error: aTexto(hecho.error || new Uint8Array()) });

    // The worked solution of these answers, as opfilas-solucion writes it from
    // a folder with these files: { solucion } in bytes, or { error } in words.
    async function solucion(respuestas, archivos, formato) {
        return comoSolucion(await ejecuta({ tipo: 'solucion', respuestas, formato }, archivos));
    }

    // The same, made before returning, for a caller that cannot wait (the
    // browser's own printing); null when the run did not end at once.
    function solucionYa(respuestas, archivos, formato) {
        let hecha = null;
        arranca({ tipo: 'solucion', respuestas, formato }, archivos, (motivo, entregado) => {
            hecha = motivo ? null : comoSolucion(entregado);
        });
        return hecha;
    }

    // The bytes of an answers file as the text a session reads, as the
    // commands read it: { texto } in bytes and its { nota } in words, or
    // { error } in words.
    async function respuestas(bytes) {
        const hecho = await ejecuta({ tipo: 'respuestas', respuestas: leidas(bytes) });
        const palabras = clave => aTexto(hecho[clave] || new Uint8Array());
        return palabras('error') ? { error: palabras('error') } : { texto: hecho.texto, nota: palabras('nota') };
    }

    // Hands the thread back to the browser, so that it paints and answers
    // between runs: a task long enough to feel is 50 ms.
    const PORCION_MS = 40;
    const cede = () => new Promise(listo => {
        const canal = new MessageChannel();
        canal.port1.onmessage = () => listo();
        canal.port2.postMessage(null);
    });

    const junta = lista => {
        const juntos = new Uint8Array(lista.reduce((t, c) => t + c.length, 0));
        lista.reduce((desde, c) => (juntos.set(c, desde), desde + c.length), 0);
        return juntos;
    };

    // A class as opfilas-corrige reads its folder, each exercise read and
    // reduced in a run of its own: { clase, matrices } to pass on, or
    // { error } or { errorHoja } in bytes. c is { clave, rutaClave, carpeta,
    // archivos }, each of them { carpeta, nombre, bytes } of an exercise's docente/.
    async function leeClase(c, meta, laHoja) {
        const pedido = Object.assign({ tipo: 'clase', clave: c.clave, rutaClave: c.rutaClave, carpeta: c.carpeta,
                                       archivos: String(c.archivos.length) }, laHoja);
        c.archivos.forEach((a, k) => Object.assign(pedido, { ['carpeta' + k]: a.carpeta, ['nombre' + k]: a.nombre, ['bytes' + k]: a.bytes }));
        const leida = await ejecuta(pedido), matrices = [];
        for (let k = 0; leida.clase && k < +aTexto(leida.cuantos); ++k) {
            const una = await ejecuta({ tipo: 'ejercicio', clase: leida.clase, indice: String(k), meta });
            if (una.error)
                return una;
            matrices.push(una.ejercicio);
        }
        return leida.clase ? { clase: leida.clase, matrices: junta(matrices) } : leida;
    }

    // The answers files graded against the exercise as opfilas-corrige META
    // EJERCICIO ARCHIVOS... does in their folder: { tabla, csv, excel }, or
    // { error }. Each entrega is { archivo, alumno, bytes }, named as the
    // command's walk names it. avanza(k) is told as each file is done; when
    // sigue() turns false (the files or the goal changed) it stops, giving
    // { cancelada: true }. With hoja ({ bytes, columna, parcial }), a
    // platform's sheet, as opfilas-corrige --hoja fills it: { hoja, avisos }
    // too, or { errorHoja } in words before any file is graded. With
    // ejercicio.clase (see leeClase), a class as opfilas-corrige META CLASE
    // grades it.
    async function corrige(ejercicio, meta, entregas, avanza = () => {}, sigue = () => true, hoja = null) {
        const datos = ejercicio.bytes;
        const laHoja = hoja ? { conHoja: '1', hoja: hoja.bytes, columna: hoja.columna, parcial: hoja.parcial ? '1' : '0' } : {};
        const leido = ejercicio.clase ? await leeClase(ejercicio.clase, meta, laHoja)
                                      : await ejecuta(Object.assign({ tipo: 'ejercicio', nombre: ejercicio.nombre, datos, meta }, laHoja));
        if (leido.errorHoja)
            return { errorHoja: aTexto(leido.errorHoja) };
        if (leido.error)
            return { error: aTexto(leido.error) };
        const base = ejercicio.clase ? { clase: leido.clase, matrices: leido.matrices } : { datos, nombre: ejercicio.nombre, ejercicio: leido.ejercicio };
        const corregidos = [];
        let desde = performance.now();
        for (const [k, entrega] of entregas.entries()) {
            if (performance.now() - desde > PORCION_MS) {
                await cede();
                desde = performance.now();
            }
            if (!sigue())
                return { cancelada: true };
            const respuestas = leidas(entrega.bytes);
            const menu = await ejecuta(Object.assign({ tipo: 'menu', respuestas }, base));
            const hecho = await ejecuta(Object.assign({ tipo: 'corrige', archivo: entrega.archivo, alumno: entrega.alumno, respuestas,
                                                        meta, menu: menu.menu || '0' }, base));
            corregidos.push(hecho.corregido);
            avanza(k + 1);
        }
        await cede();
        if (!sigue())
            return { cancelada: true };
        const tabla = await ejecuta(Object.assign({ tipo: 'tabla', corregidos: junta(corregidos) }, laHoja,
                                                  ejercicio.clase ? { clase: leido.clase, conClase: '1' } : {}));
        return { tabla: aTexto(tabla.tabla), csv: tabla.csv, excel: tabla.excel, hoja: tabla.hoja,
                 avisos: tabla.avisos ? aTexto(tabla.avisos) : '' };
    }

    (raiz.opfilas = raiz.opfilas || {}).lote = { solucion, solucionYa, corrige, respuestas, archivoDe, ejecuta };
})(self);
