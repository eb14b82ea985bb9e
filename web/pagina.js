// The page around the program: the transcript as the program writes it,
// the answer typed on the prompt's line or one whole operation on the
// "Operación" line, the matrix and the history of the steps (historial.js),
// the data files of the working folder, the downloads and the worked
// solution, the replay of an answers file, and the session kept in the
// browser so that a reload loses nothing. Each run is an opfilas.Sesion
// (sesion.js).
(function (raiz) {
    'use strict';

    // Each visit builds its screen anew: a reload keeps no scrolling of the last.
    history.scrollRestoration = 'manual';
    const $ = id => document.getElementById(id);
    const sinArrancar = $('sinArrancar');
    const estado = $('estado');

    const modulos = raiz.opfilas || {};
    if (typeof raiz.crearOpfilas !== 'function' || !modulos.Sesion || !modulos.operacion || !modulos.almacen ||
        !modulos.Historial || !modulos.lote || !modulos.descarga || !modulos.tutor) {
        estado.textContent = 'No se pudo cargar el programa: falta algún archivo de la página (opfilas.js u otro) ' +
            'o el navegador no lo deja ejecutar. Vuelva a abrir index.html desde la carpeta completa.';
        estado.classList.add('fallo');
        sinArrancar.remove();
        return;
    }
    sinArrancar.remove();

    const { Sesion, Historial, operacion, almacen, lote } = modulos;
    const terminal = $('terminal'), transcripcion = $('transcripcion'), texto = $('texto');
    const respuesta = $('respuesta'), ayuda = $('ayuda'), lista = $('lista'), tarea = $('tarea');
    const campoOperacion = $('operacion'), avisoOperacion = $('operacionAviso'), avisoSolucion = $('solucionAviso');

    const actual = {
        archivos: new Map(),   // the working folder, the same for every session
        cargados: new Map(),   // those of them loaded from the computer, kept in the browser
        sinGuardar: [],        // loaded files the browser had no room for
        sesion: null,
        guarda: false,         // a session typed here, kept in the browser (not a replay)
        lineas: [],            // the lines typed in it
        descargadas: 0,        // how many of them are in a download
        nota: '',              // said again at the session's end
        avisoAlmacen: '',
        entrada: null,         // a replay's answers, whole
    };
    for (const [nombre, contenido] of Object.entries(modulos.ejemplos || {}))
        actual.archivos.set(nombre, Uint8Array.from(contenido, c => c.charCodeAt(0)));

    // The prompt in view inside the transcript, both ways; and on a phone,
    // while the work has the focus, the work one whole screen. Whoever writes
    // on the Operación line needs no prompt, but the matrix, at the left.
    function muestraPregunta() {
        const derecha = respuesta.getBoundingClientRect().right - transcripcion.getBoundingClientRect().left +
                        transcripcion.scrollLeft + 16;
        const operando = document.activeElement === campoOperacion;
        transcripcion.scrollLeft = operando ? 0 : Math.max(0, derecha - transcripcion.clientWidth);
        transcripcion.scrollTop = transcripcion.scrollHeight;
        muestraTarea();
    }

    function muestraTarea() {
        if (!tarea.contains(document.activeElement))
            return;
        if (getComputedStyle(tarea).display === 'contents') {
            document.activeElement.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            return;
        }
        const caja = tarea.getBoundingClientRect();
        if (caja.top < 0 || caja.bottom > innerHeight + 1)
            window.scrollBy(0, caja.top);
    }

    function describeFin(codigo) {
        if (codigo === 0)
            return 'La sesión terminó normalmente (estado 0).';
        if (codigo === 1)
            return 'La sesión terminó antes de tiempo (estado 1): las últimas líneas dicen por qué.';
        if (codigo === 2)
            return 'La salida no se pudo escribir entera (estado 2).';
        return 'La sesión terminó con estado ' + codigo + '.';
    }

    function dice(palabras, fallo = false) {
        estado.textContent = palabras;
        estado.classList.toggle('fallo', fallo);
    }

    // The lines of answers of the session: typed, or those of the file replayed.
    function lineasDeLaSesion() {
        if (actual.entrada === null)
            return actual.lineas;
        const lineas = new TextDecoder().decode(actual.entrada).split('\n');
        if (lineas[lineas.length - 1] === '')
            lineas.pop();
        return lineas;
    }

    const historial = new Historial($('panel'), $('historial'), $('pasos'), {
        lineas: lineasDeLaSesion,
        vuelve(lineas, futuros) {
            nuevaSesion({ lineas, futuros });
            respuesta.focus();
        },
    });

    const tutor = new modulos.tutor.Tutor({
        meta: $('meta'), sistema: $('sistema'), pista: $('pista'), usaPista: $('usaPista'), progreso: $('metaProgreso'),
        pistaTexto: $('pistaTexto'), cuenta: $('pistaCuenta'), panel: $('panel'),
    }, {
        lote,
        archivos: () => actual.archivos,
        sesion: () => actual.sesion,
        escribeOperacion(texto) {
            campoOperacion.value = texto;
            campoOperacion.focus();
        },
    });
    // The data file the address asks for, answered by the first session
    // started from nothing, as a student would.
    const direccion = modulos.tutor.leeDireccion(location.hash, actual.archivos);

    function guardaRespuestas() {
        if (!actual.guarda)
            return;
        if (!almacen.guardaRespuestas(actual.lineas, actual.descargadas, actual.sinGuardar, historial.guardables()) &&
            !actual.avisoAlmacen) {
            actual.avisoAlmacen = 'Este navegador no guarda la sesión: descargue las respuestas antes de cerrar la página.';
            dice(actual.avisoAlmacen);
        }
    }

    // What the running session tells the page.
    const oyente = {
        muestra(nuevo) {
            texto.append(document.createTextNode(nuevo));
            muestraPregunta();
        },
        campana() {
            document.body.dataset.campanas = String(Number(document.body.dataset.campanas || 0) + 1);
            terminal.classList.add('campana');
            setTimeout(() => terminal.classList.remove('campana'), 150);
        },
        espera(pregunta) {
            document.body.dataset.preguntas = String(Number(document.body.dataset.preguntas || 0) + 1);
            document.body.dataset.esperando = '1';
            document.body.dataset.pregunta = pregunta.tipo || '';
            ayuda.textContent = pregunta.ayuda;
            respuesta.disabled = false;
            activaArchivos();
        },
        sigue() {
            document.body.dataset.esperando = '0';
            ayuda.textContent = '';
            activaArchivos();
        },
        descarta(motivo, cuantas) {
            avisoOperacion.textContent = motivo;
            actual.lineas.splice(-cuantas); // never read: not answers of this session
            guardaRespuestas();
        },
        suceso(s) {
            historial.suceso(s);
            tutor.suceso(s);
            if (s.tipo === 'termina')
                guardaRespuestas(); // the steps kept for "Rehacer" may be gone
        },
        termina(codigo) {
            respuesta.disabled = true;
            document.body.dataset.esperando = '0';
            document.body.dataset.terminada = String(codigo);
            ayuda.textContent = '';
            dice(describeFin(codigo) + (actual.nota ? ' ' + actual.nota : ''), codigo !== 0);
            transcripcion.scrollTop = transcripcion.scrollHeight;
            activaArchivos();
            $('nueva').focus();
        },
        falla(motivo, arrancado) {
            respuesta.disabled = true;
            const detalle = motivo && motivo.message ? motivo.message : String(motivo);
            dice((arrancado ? 'El programa se detuvo por un fallo del navegador (' : 'El programa no pudo arrancar en este navegador (') +
                 detalle + '). Pruebe con otro navegador actual o vuelva a abrir la página.', true);
        },
    };

    // A session from the start, with the folder's files. entrada: the whole
    // of its standard input (a replay); lineas: lines typed before, typed
    // again; futuros: the steps kept for "Rehacer" meanwhile.
    function nuevaSesion({ entrada, lineas = [], nota = '', futuros = null } = {}) {
        texto.textContent = '';
        ayuda.textContent = '';
        avisoOperacion.textContent = '';
        respuesta.value = '';
        respuesta.disabled = true;
        delete document.body.dataset.terminada;
        document.body.dataset.esperando = '0';
        actual.nota = nota;
        dice(entrada !== undefined ? 'Reproduciendo las respuestas…' + (nota ? ' ' + nota : '') : '');
        actual.guarda = entrada === undefined;
        actual.lineas = [];
        actual.descargadas = 0;
        actual.entrada = entrada === undefined ? null : entrada;
        historial.empieza(futuros && { futuros, corte: lineas.length });
        tutor.empieza(entrada !== undefined || lineas.length === 0);
        avisoSolucion.textContent = '';
        actual.sesion = new Sesion(actual.archivos, oyente, entrada);
        envia(lineas.map(linea => ({ texto: linea })));
        if (entrada === undefined && lineas.length === 0 && direccion.archivo) {
            envia([{ texto: '0', pregunta: 'unoCero' }, { texto: direccion.archivo, pregunta: 'archivo' }]);
            direccion.archivo = null;
        }
        guardaRespuestas();
    }

    // Lines for the running session, as if typed one by one, and kept.
    function envia(lineas) {
        const s = actual.sesion;
        if (!s || s.terminada || s.fin || lineas.length === 0)
            return;
        actual.lineas.push(...lineas.map(l => l.texto));
        guardaRespuestas();
        s.escribe(lineas);
    }

    const esperaA = tipo => actual.sesion && !actual.sesion.terminada && actual.sesion.esperando && actual.sesion.tipo === tipo;

    function aplicaOperacion() {
        const escrita = campoOperacion.value;
        if (!esperaA('menu')) {
            avisoOperacion.textContent = 'La operación se escribe cuando el programa muestra su menú.';
            return;
        }
        const dimensiones = actual.sesion.dimensiones;
        const leida = operacion.leeOperacion(escrita, dimensiones ? dimensiones.m : null);
        if (leida.error) {
            avisoOperacion.textContent = leida.error;
            return;
        }
        avisoOperacion.textContent = '';
        campoOperacion.value = '';
        envia(leida.respuestas);
    }

    function descarga(nombre, bytes) {
        modulos.descarga(bytes, nombre, 'text/plain');
        actual.descargadas = actual.lineas.length;
        guardaRespuestas();
    }

    // respuestas-matriz.txt for a session that loaded matriz.txt.
    function nombreDeArchivo(que, extension) {
        const datos = actual.sesion && actual.sesion.archivoDeDatos;
        if (!datos || !actual.archivos.has(datos))
            return que + extension;
        const base = datos.replace(/\.[^.]*$/, '').replace(/[\\/:*?"<>|\x00-\x1f]/g, '_');
        return que + '-' + (base || 'datos') + extension;
    }

    // The worked solution of the answers so far, by opfilas-solucion's own
    // writer: the answers downloaded, replayed from this folder.
    async function solucion(formato) {
        if (!actual.sesion)
            return null;
        avisoSolucion.textContent = '';
        const leidas = actual.sesion.leidas.contenido();
        const hecha = leidas.length > 0 ? await lote.solucion(leidas, actual.archivos, formato) : { error: 'nada respondido todavía.' };
        if (hecha.error)
            avisoSolucion.textContent = 'Aún no hay solución: ' + hecha.error.charAt(0).toLowerCase() + hecha.error.slice(1);
        return hecha.solucion || null;
    }

    async function bajaSolucion(formato, extension) {
        const bytes = await solucion(formato);
        if (bytes)
            descarga(nombreDeArchivo('solucion', extension), bytes);
    }

    async function copiaLatex() {
        const bytes = await solucion('latex');
        if (!bytes)
            return;
        const texto = new TextDecoder().decode(bytes);
        try {
            await navigator.clipboard.writeText(texto);
        } catch (error) {
            // Without the clipboard's interface (an older browser): a selection copied.
            const area = document.createElement('textarea');
            area.value = texto;
            document.body.append(area);
            area.select();
            const copiado = document.execCommand('copy');
            area.remove();
            if (!copiado) {
                avisoSolucion.textContent = 'El navegador no deja copiar: use «Descargar solución (LaTeX)».';
                return;
            }
        }
        avisoSolucion.textContent = 'LaTeX de la solución copiado.';
    }

    // The chain of matrices, for the browser's printing (and its PDF).
    function preparaImpresion() {
        const hoja = $('impresion');
        hoja.textContent = '';
        const { tabla, elemento } = modulos.matriz;
        hoja.append(elemento('h2', '', 'opfilas: la cadena de matrices'));
        for (const { paso, titulo } of historial.cadena())
            hoja.append(tabla(paso, titulo, paso.cambiadas));
    }

    // The folder's files; at the data file's prompt each name answers it.
    function muestraArchivos() {
        lista.textContent = '';
        for (const nombre of [...actual.archivos.keys()].sort()) {
            const elemento = document.createElement('li');
            const boton = document.createElement('button');
            boton.type = 'button';
            boton.textContent = nombre;
            boton.addEventListener('click', () => {
                if (esperaA('archivo')) {
                    envia([{ texto: nombre }]);
                    respuesta.focus();
                }
            });
            elemento.append(boton);
            lista.append(elemento);
        }
        activaArchivos();
    }

    function activaArchivos() {
        const responde = esperaA('archivo');
        for (const boton of lista.querySelectorAll('button'))
            boton.disabled = !responde;
    }

    const leeArchivo = async archivo => new Uint8Array(await archivo.arrayBuffer());

    async function cargaArchivos(archivos) {
        for (const archivo of archivos) {
            const bytes = await leeArchivo(archivo);
            // The running session sees it too, at its file-name prompt.
            actual.archivos.set(archivo.name, bytes);
            actual.cargados.set(archivo.name, bytes);
        }
        actual.sinGuardar = almacen.guardaArchivos(actual.cargados);
        if (actual.sinGuardar.length > 0)
            dice('No caben en el almacenamiento del navegador: ' + actual.sinGuardar.join(', ') +
                 '. Si la página se vuelve a abrir, habrá que cargarlos otra vez.');
        guardaRespuestas();
        muestraArchivos();
    }

    // A session kept from an earlier visit: offered, never replayed unasked.
    function ofreceAnterior(guardada) {
        const partes = [];
        if (guardada.lineas.length > 0)
            partes.push(guardada.lineas.length === 1 ? '1 respuesta' : guardada.lineas.length + ' respuestas');
        if (guardada.archivos.size > 0)
            partes.push((guardada.archivos.size === 1 ? 'el archivo ' : 'los archivos ') +
                        [...guardada.archivos.keys()].sort().join(', '));
        let palabras = 'Este navegador guarda una sesión anterior: ' + partes.join(' y ') + '.';
        if (guardada.sinGuardar.length > 0)
            palabras += ' No se guardaron ' + guardada.sinGuardar.join(', ') +
                        ': cárguelos con «Cargar archivos de datos» antes de continuar.';
        $('anteriorTexto').textContent = palabras;
        $('anterior').hidden = false;
        dice('Elija si continuar la sesión anterior o borrarla.');
        $('continuar').focus();
        $('continuar').onclick = () => {
            $('anterior').hidden = true;
            for (const [nombre, bytes] of guardada.archivos) {
                actual.archivos.set(nombre, bytes);
                actual.cargados.set(nombre, bytes);
            }
            actual.sinGuardar = guardada.sinGuardar;
            muestraArchivos();
            nuevaSesion({ lineas: guardada.lineas, futuros: guardada.futuros });
            actual.descargadas = Math.min(guardada.descargadas, actual.lineas.length);
            guardaRespuestas();
            respuesta.focus();
        };
        $('borrar').onclick = () => {
            $('anterior').hidden = true;
            almacen.borra();
            nuevaSesion();
            respuesta.focus();
        };
    }

    respuesta.addEventListener('keydown', evento => {
        if (evento.key === 'Enter') {
            evento.preventDefault();
            const linea = respuesta.value;
            respuesta.value = '';
            envia([{ texto: linea }]);
        }
    });
    tarea.addEventListener('focusin', () => muestraPregunta());
    window.addEventListener('resize', () => muestraPregunta());
    transcripcion.addEventListener('click', () => {
        if (!respuesta.disabled)
            respuesta.focus();
    });
    $('operar').addEventListener('submit', evento => {
        evento.preventDefault();
        aplicaOperacion();
    });

    $('cargar').addEventListener('click', () => $('selector').click());
    $('selector').addEventListener('change', async evento => {
        await cargaArchivos([...evento.target.files]);
        evento.target.value = '';
        respuesta.focus();
    });
    $('nueva').addEventListener('click', () => {
        $('anterior').hidden = true; // a new session instead of the one offered
        nuevaSesion();
        respuesta.focus();
    });
    $('bajarRespuestas').addEventListener('click', () => {
        if (actual.sesion)
            descarga(tutor.nombreDeRespuestas(nombreDeArchivo('respuestas', '.txt')), actual.sesion.leidas.contenido());
    });
    $('bajarTranscripcion').addEventListener('click', () => {
        if (actual.sesion)
            descarga('transcripcion.txt', actual.sesion.salida.contenido());
    });
    $('bajarLatex').addEventListener('click', () => bajaSolucion('latex', '.tex'));
    $('bajarMarkdown').addEventListener('click', () => bajaSolucion('markdown', '.md'));
    $('copiarLatex').addEventListener('click', copiaLatex);
    $('imprimir').addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', preparaImpresion);
    $('reproducir').addEventListener('click', () => $('selectorRespuestas').click());
    $('selectorRespuestas').addEventListener('change', async evento => {
        const archivo = evento.target.files[0];
        evento.target.value = '';
        if (!archivo)
            return;
        const bytes = await leeArchivo(archivo);
        let leidas;
        try {
            // An empty file is replayed as the terminal's empty input, which
            // the reader of a session's answers refuses.
            leidas = bytes.length === 0 ? { texto: bytes } : await lote.respuestas(bytes);
        } catch (motivo) {
            leidas = { error: 'no se pudo leer' };
        }
        if (leidas.error) {
            dice('Las respuestas de «' + archivo.name + '» no se pueden reproducir: ' + leidas.error + '.', true);
            return;
        }
        const nota = leidas.nota ? 'Archivo de respuestas: ' + leidas.nota + '.' : '';
        nuevaSesion({ entrada: leidas.texto, nota });
    });

    // Steps typed and not in any download are lost if the page is left.
    window.addEventListener('beforeunload', evento => {
        if (actual.guarda && actual.lineas.length > actual.descargadas) {
            evento.preventDefault();
            evento.returnValue = '';
        }
    });

    // The program's end unwinds its stack with an ExitStatus, which onExit has
    // already reported: not an error of the page.
    const esFin = razon => razon && razon.name === 'ExitStatus';
    window.addEventListener('error', evento => { if (esFin(evento.error)) evento.preventDefault(); });
    window.addEventListener('unhandledrejection', evento => { if (esFin(evento.reason)) evento.preventDefault(); });

    tutor.cargaMetas().then(() => {
        const avisos = [...direccion.avisos, tutor.fija(direccion)].filter(Boolean);
        if (avisos.length > 0)
            $('metaAviso').textContent = avisos.join(' ');
    }, () => {});
    muestraArchivos();
    const guardada = almacen.recupera();
    if (guardada) {
        ofreceAnterior(guardada);
    } else {
        nuevaSesion();
        respuesta.focus();
    }
})(self);
