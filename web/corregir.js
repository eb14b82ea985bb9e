// The grading view: an exercise's data file, its goal and the answers files
// of a class, graded by the grader's own code (lote.js) as
// `opfilas-corrige META EJERCICIO ARCHIVOS...` grades them in their folder,
// or `opfilas-corrige META EJERCICIO CARPETA` a platform's download, or
// `opfilas-corrige META CLASE ...` on a class's folder: its
// table on screen, its CSV (and Excel's) to download, and with the
// platform's grading sheet, the sheet filled as --hoja fills it.
(function (raiz) {
    'use strict';

    const lote = raiz.opfilas && raiz.opfilas.lote;
    const descarga = raiz.opfilas && raiz.opfilas.descarga;
    if (!lote || !descarga)
        return;
    const $ = id => document.getElementById(id);
    const estado = $('corrigeEstado'), tabla = $('corrigeTabla'), bajar = $('bajarCsv'), bajarExcel = $('bajarExcel');
    const bajarHoja = $('bajarHoja'), avisos = $('corrigeAvisos'), hoja = $('corrigeHoja');
    const sueltos = $('corrigeRespuestas'), carpeta = $('corrigeCarpeta'), datosDe = $('corrigeEjercicio'), laClase = $('corrigeClase');
    let hecho = null;
    // Each grading's number: a later change stops the one under way.
    let vuelta = 0;

    const bytesDe = async archivo => new Uint8Array(await archivo.arrayBuffer());

    // A file of the folder picked, as the command's walk of that folder
    // names it: its path below the folder, the student the first folder of
    // it; hidden entries left out, and the exercise's own data file if it
    // lies there.
    function deLaCarpeta(archivo, ejercicio) {
        const partes = archivo.webkitRelativePath.split('/').slice(1);
        if (partes.length === 0 || partes.some(parte => parte.startsWith('.')))
            return null;
        if (ejercicio && partes.length === 1 && partes[0] === ejercicio.name && archivo.size === ejercicio.size)
            return { archivo: partes[0], alumno: '', quizaEjercicio: archivo };
        return { archivo: partes.join('/'), alumno: partes.length > 1 ? partes[0] : '', de: archivo };
    }

    async function entregasDadas(ejercicio, datos) {
        if (carpeta.files.length > 0) {
            const halladas = [];
            for (const archivo of carpeta.files) {
                const entrega = deLaCarpeta(archivo, ejercicio);
                if (entrega && entrega.quizaEjercicio) {
                    const bytes = await bytesDe(entrega.quizaEjercicio);
                    if (bytes.length !== datos.length || bytes.some((b, k) => b !== datos[k]))
                        halladas.push({ archivo: entrega.archivo, alumno: '', bytes });
                } else if (entrega) {
                    halladas.push({ archivo: entrega.archivo, alumno: entrega.alumno, bytes: await bytesDe(entrega.de) });
                }
            }
            return halladas;
        }
        return Promise.all([...sueltos.files].map(async archivo => ({ archivo: archivo.name, alumno: '', bytes: await bytesDe(archivo) })));
    }

    // The class's folder as opfilas-ejercicio wrote it, for lote.corrige:
    // its key and the files of each exercise's docente/; or why it is none.
    async function claseElegida() {
        const raiz = laClase.files[0].webkitRelativePath.split('/')[0];
        const archivos = [];
        let clave = null;
        for (const archivo of laClase.files) {
            const partes = archivo.webkitRelativePath.split('/').slice(1);
            if (partes.length === 1 && partes[0] === 'clave.csv')
                clave = await bytesDe(archivo);
            else if (partes.length === 3 && partes[1] === 'docente')
                archivos.push({ carpeta: partes[0], nombre: partes[2], bytes: await bytesDe(archivo) });
        }
        if (!clave)
            return { error: '«' + raiz + '» no es la carpeta de una clase de opfilas-ejercicio: no tiene clave.csv (de un solo ejercicio, elija su archivo de datos)' };
        return { clase: { clave, rutaClave: raiz + '/clave.csv', carpeta: raiz, archivos } };
    }

    // What a grading showed goes when what it graded changes.
    function olvida() {
        ++vuelta;
        hecho = null;
        bajar.disabled = bajarExcel.disabled = bajarHoja.disabled = true;
        avisos.replaceChildren();
        tabla.hidden = true;
        tabla.textContent = '';
        estado.textContent = '';
    }

    async function corrige() {
        const ejercicio = datosDe.files[0], conClase = laClase.files.length > 0;
        olvida();
        const esta = vuelta;
        if ((!ejercicio && !conClase) || (sueltos.files.length === 0 && carpeta.files.length === 0)) {
            estado.textContent = 'Elija el archivo de datos del ejercicio o la carpeta de la clase, y los archivos de respuestas o la carpeta de las entregas.';
            return;
        }
        estado.textContent = 'Corrigiendo…';
        try {
            const datos = conClase ? null : await bytesDe(ejercicio);
            const entregas = await entregasDadas(conClase ? null : ejercicio, datos);
            const elegido = conClase ? await claseElegida() : { nombre: ejercicio.name, bytes: datos };
            if (esta !== vuelta)
                return;
            if (elegido.error) {
                estado.textContent = 'No se puede corregir: ' + elegido.error + '.';
                return;
            }
            if (entregas.length === 0) {
                estado.textContent = 'No hay ningún archivo de respuestas en la carpeta elegida.';
                return;
            }
            const total = entregas.length;
            const laHoja = hoja.files[0];
            const conHoja = laHoja && { bytes: await bytesDe(laHoja), columna: $('corrigeColumna').value, parcial: $('corrigeParcial').checked };
            const resultado = await lote.corrige(elegido, $('corrigeMeta').value, entregas,
                                                 k => { estado.textContent = 'Corrigiendo… ' + k + ' de ' + total; },
                                                 () => esta === vuelta, conHoja);
            if (resultado.cancelada || esta !== vuelta)
                return;
            if (resultado.errorHoja) {
                const columna = resultado.errorHoja.endsWith('hay que decir cuál') ? ' en «Columna de la tarea»' : '';
                estado.textContent = 'No se puede rellenar la hoja «' + laHoja.name + '»: ' + resultado.errorHoja + columna + '.';
                return;
            }
            if (resultado.error) {
                estado.textContent = 'No se puede corregir: ' + resultado.error + '.';
                return;
            }
            tabla.textContent = resultado.tabla;
            tabla.hidden = false;
            hecho = Object.assign(resultado, { nombreDeHoja: laHoja ? laHoja.name : '' });
            bajar.disabled = bajarExcel.disabled = false;
            bajarHoja.disabled = !resultado.hoja;
            for (const aviso of resultado.avisos.split('\n').filter(Boolean))
                avisos.append(Object.assign(document.createElement('li'), { textContent: aviso }));
            estado.textContent = 'Corregidos ' + total + (total === 1 ? ' archivo' : ' archivos') +
                                 (resultado.hoja ? '; la hoja, rellena.' : '.');
        } catch (motivo) {
            if (esta === vuelta)
                estado.textContent = 'La corrección se detuvo por un fallo del navegador (' + (motivo && motivo.message || motivo) + ').';
        }
    }

    // The single files or the folder: the last one chosen.
    sueltos.addEventListener('change', () => { if (sueltos.files.length > 0) carpeta.value = ''; olvida(); });
    carpeta.addEventListener('change', () => { if (carpeta.files.length > 0) sueltos.value = ''; olvida(); });
    // One exercise's data file or a class: the last one chosen.
    datosDe.addEventListener('change', () => { if (datosDe.files.length > 0) laClase.value = ''; });
    laClase.addEventListener('change', () => { if (laClase.files.length > 0) datosDe.value = ''; });
    for (const id of ['corrigeEjercicio', 'corrigeClase', 'corrigeMeta', 'corrigeHoja', 'corrigeColumna', 'corrigeParcial'])
        $(id).addEventListener('change', olvida);
    $('corrige').addEventListener('click', corrige);
    bajar.addEventListener('click', () => {
        if (hecho)
            descarga(hecho.csv, 'correccion.csv', 'text/csv');
    });
    bajarExcel.addEventListener('click', () => {
        if (hecho)
            descarga(hecho.excel, 'correccion-excel.csv', 'text/csv');
    });
    // Under the name it came with, ready to upload again.
    bajarHoja.addEventListener('click', () => {
        if (hecho && hecho.hoja)
            descarga(hecho.hoja, hecho.nombreDeHoja, 'text/csv');
    });
})(self);
