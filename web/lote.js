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

    // One run: its encargo's strings as UTF-8, the folder's files in its
    // working folder; what it handed back, by name.
    function ejecuta(encargo, archivos = new Map()) {
        const pedido = {};
        for (const [clave, valor] of Object.entries(encargo))
            pedido[clave] = typeof valor === 'string' && clave !== 'tipo' ? aBytes(valor) : valor;
        return new Promise((listo, falla) => {
            const entregado = {};
            let acabado = false;
            const opciones = {
                encargo: pedido,
                entrega: (clave, bytes) => { entregado[clave] = bytes; },
                print: () => {},
                printErr: () => {},
                onExit: () => { acabado = true; listo(entregado); },
                onAbort: motivo => { acabado = true; falla(motivo); },
                archivo: nombre => archivoDe(archivos, nombre),
            };
            // The run's end unwinds its stack with an ExitStatus, told by onExit.
            const despues = motivo => { if (!acabado && !(motivo && motivo.name === 'ExitStatus')) falla(motivo); };
            try {
                Promise.resolve(raiz.crearOpfilas(opciones)).catch(despues);
            } catch (motivo) {
                despues(motivo);
            }
        });
    }

    // The worked solution of these answers, as opfilas-solucion writes it from
    // a folder with these files: { solucion } in bytes, or { error } in words.
    async function solucion(respuestas, archivos, formato) {
        const hecho = await ejecuta({ tipo: 'solucion', respuestas, formato }, archivos);
        return hecho.solucion ? { solucion: hecho.solucion } : { error: aTexto(hecho.error || new Uint8Array()) };
    }

    // The bytes of an answers file as the text a session reads, as the
    // commands read it: { texto } in bytes and its { nota } in words, or
    // { error } in words.
    async function respuestas(bytes) {
        const hecho = await ejecuta({ tipo: 'respuestas', respuestas: leidas(bytes) });
        const palabras = clave => aTexto(hecho[clave] || new Uint8Array());
        return palabras('error') ? { error: palabras('error') } : { texto: hecho.texto, nota: palabras('nota') };
    }

    // The answers files graded against the exercise as opfilas-corrige META
    // EJERCICIO ARCHIVOS... does in their folder: { tabla, csv }, or { error }.
    // avanza(k) is told as each file is done.
    async function corrige(ejercicio, meta, entregas, avanza = () => {}) {
        const datos = ejercicio.bytes;
        const leido = await ejecuta({ tipo: 'ejercicio', nombre: ejercicio.nombre, datos, meta });
        if (leido.error)
            return { error: aTexto(leido.error) };
        const corregidos = [];
        for (const [k, entrega] of entregas.entries()) {
            const respuestas = leidas(entrega.bytes);
            const menu = await ejecuta({ tipo: 'menu', respuestas, datos });
            const hecho = await ejecuta({ tipo: 'corrige', archivo: entrega.nombre, respuestas, datos, meta,
                                          nombre: ejercicio.nombre, ejercicio: leido.ejercicio, menu: menu.menu || '0' });
            corregidos.push(hecho.corregido);
            avanza(k + 1);
        }
        const juntos = new Uint8Array(corregidos.reduce((t, c) => t + c.length, 0));
        corregidos.reduce((desde, c) => (juntos.set(c, desde), desde + c.length), 0);
        const tabla = await ejecuta({ tipo: 'tabla', corregidos: juntos });
        return { tabla: aTexto(tabla.tabla), csv: tabla.csv };
    }

    (raiz.opfilas = raiz.opfilas || {}).lote = { solucion, corrige, respuestas, archivoDe, ejecuta };
})(self);
