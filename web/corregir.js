// The grading view: an exercise's data file, its goal and the answers files
// of a class, graded by the grader's own code (lote.js) as
// `opfilas-corrige META EJERCICIO ARCHIVOS...` grades them in their folder:
// its table on screen, its CSV to download.
(function (raiz) {
    'use strict';

    const lote = raiz.opfilas && raiz.opfilas.lote;
    const descarga = raiz.opfilas && raiz.opfilas.descarga;
    if (!lote || !descarga)
        return;
    const $ = id => document.getElementById(id);
    const estado = $('corrigeEstado'), tabla = $('corrigeTabla'), bajar = $('bajarCsv');
    let csv = null;

    const leido = async archivo => ({ nombre: archivo.name, bytes: new Uint8Array(await archivo.arrayBuffer()) });

    async function corrige() {
        const ejercicio = $('corrigeEjercicio').files[0];
        const entregas = [...$('corrigeRespuestas').files];
        if (!ejercicio || entregas.length === 0) {
            estado.textContent = 'Elija el archivo de datos del ejercicio y al menos un archivo de respuestas.';
            return;
        }
        csv = null;
        bajar.disabled = true;
        tabla.hidden = true;
        estado.textContent = 'Corrigiendo…';
        try {
            const hecho = await lote.corrige(await leido(ejercicio), $('corrigeMeta').value,
                                             await Promise.all(entregas.map(leido)),
                                             k => { estado.textContent = 'Corrigiendo… ' + k + ' de ' + entregas.length; });
            if (hecho.error) {
                estado.textContent = 'No se puede corregir: ' + hecho.error + '.';
                return;
            }
            tabla.textContent = hecho.tabla;
            tabla.hidden = false;
            csv = hecho.csv;
            bajar.disabled = false;
            estado.textContent = 'Corregidos ' + entregas.length + (entregas.length === 1 ? ' archivo.' : ' archivos.');
        } catch (motivo) {
            estado.textContent = 'La corrección se detuvo por un fallo del navegador (' + (motivo && motivo.message || motivo) + ').';
        }
    }

    $('corrige').addEventListener('click', corrige);
    bajar.addEventListener('click', () => {
        if (csv)
            descarga(csv, 'correccion.csv', 'text/csv');
    });
})(self);
