// The session kept in this browser (localStorage), so that a reload loses
// nothing: the lines typed so far and the data files loaded, never sent
// anywhere. Bytes are kept as strings of one character per byte. A browser
// that keeps nothing (storage off, full) is told apart by the results.
(function (raiz) {
    'use strict';

    const RESPUESTAS = 'opfilas.respuestas', ARCHIVOS = 'opfilas.archivos';

    function almacen() {
        try {
            return raiz.localStorage;
        } catch (error) {
            return null; // storage refused for this page
        }
    }

    function aCadena(bytes) {
        let cadena = '';
        for (let k = 0; k < bytes.length; k += 8192)
            cadena += String.fromCharCode.apply(null, bytes.subarray(k, k + 8192));
        return cadena;
    }

    const aBytes = cadena => Uint8Array.from(cadena, c => c.charCodeAt(0));

    function escribe(clave, valor) {
        const donde = almacen();
        if (!donde)
            return false;
        try {
            donde.setItem(clave, JSON.stringify(valor));
            return true;
        } catch (error) {
            return false; // over the browser's quota
        }
    }

    function lee(clave) {
        const donde = almacen();
        try {
            return donde ? JSON.parse(donde.getItem(clave)) : null;
        } catch (error) {
            return null; // not what this page wrote
        }
    }

    // The lines typed in this session, how many of them were downloaded, the
    // names of loaded files there was no room for, the steps kept for
    // "Rehacer" (historial.js) or null, and its summary for the reload offer:
    // { pasos, archivo } (archivo: the data file's name, '' for a matrix
    // typed, null before any matrix).
    function guardaRespuestas(lineas, descargadas, sinGuardar, futuros, resumen) {
        return escribe(RESPUESTAS, { lineas, descargadas, sinGuardar, futuros, resumen });
    }

    function resumenDe(resumen) {
        if (!resumen || !Number.isInteger(resumen.pasos) || resumen.pasos < 0 ||
            !(resumen.archivo === null || typeof resumen.archivo === 'string'))
            return null;
        return { pasos: resumen.pasos, archivo: resumen.archivo };
    }

    // Steps as historial.js keeps them, or null for what it did not write.
    function futurosDe(futuros) {
        if (!futuros || !Array.isArray(futuros.lineas) || !Array.isArray(futuros.pasos) ||
            !futuros.lineas.every(l => typeof l === 'string') ||
            !futuros.pasos.every(p => p && typeof p.texto === 'string' && (p.cortado || Number.isInteger(p.lineas))))
            return null;
        return futuros;
    }

    // The loaded files, name -> bytes; the names of those that did not fit.
    function guardaArchivos(archivos) {
        const todos = {};
        for (const [nombre, bytes] of archivos)
            todos[nombre] = aCadena(bytes);
        quita(ARCHIVOS); // the old files' room, for the new ones
        if (escribe(ARCHIVOS, todos))
            return [];
        // Whatever fits: the smaller files first.
        const guardados = {}, fuera = [];
        for (const nombre of Object.keys(todos).sort((a, b) => todos[a].length - todos[b].length)) {
            guardados[nombre] = todos[nombre];
            if (!escribe(ARCHIVOS, guardados)) {
                delete guardados[nombre];
                fuera.push(nombre);
            }
        }
        return fuera;
    }

    // What was kept, or null: { lineas, descargadas, sinGuardar, futuros, resumen, archivos: Map }.
    function recupera() {
        const respuestas = lee(RESPUESTAS) || {};
        const archivos = lee(ARCHIVOS) || {};
        const lineas = Array.isArray(respuestas.lineas) ? respuestas.lineas.filter(l => typeof l === 'string') : [];
        const mapa = new Map();
        for (const [nombre, cadena] of Object.entries(archivos))
            if (typeof cadena === 'string')
                mapa.set(nombre, aBytes(cadena));
        if (lineas.length === 0 && mapa.size === 0)
            return null;
        const sinGuardar = Array.isArray(respuestas.sinGuardar) ? respuestas.sinGuardar.map(String) : [];
        return { lineas, descargadas: Number(respuestas.descargadas) || 0, sinGuardar, futuros: futurosDe(respuestas.futuros),
                 resumen: resumenDe(respuestas.resumen), archivos: mapa };
    }

    function quita(clave) {
        const donde = almacen();
        try {
            if (donde)
                donde.removeItem(clave);
        } catch (error) {
            // nothing was kept
        }
    }

    function borra() {
        quita(RESPUESTAS);
        quita(ARCHIVOS);
    }

    (raiz.opfilas = raiz.opfilas || {}).almacen = { guardaRespuestas, guardaArchivos, recupera, borra };
})(self);
