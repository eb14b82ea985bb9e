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
        !modulos.Historial || !modulos.lote || !modulos.descarga || !modulos.impresion || !modulos.tutor) {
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
    const pregunta = $('pregunta'), opciones = $('opciones'), progreso = $('progreso');

    const actual = {
        archivos: new Map(),   // the working folder, the same for every session
        cargados: new Map(),   // those of them loaded from the computer, kept in the browser
        sinGuardar: [],        // loaded files the browser had no room for
        sesion: null,
        guarda: false,         // a session typed here, kept in the browser (not a replay)
        lineas: [],            // the lines typed in it
        descargadas: 0,        // how many of them are in a downloaded answers file
        nota: '',              // said again at the session's end
        avisoAlmacen: '',
        entrada: null,         // a replay's answers, whole
        pregunta: null,        // what the program asks now
        ofrecida: null,        // the session kept from an earlier visit, while offered
    };
    for (const [nombre, contenido] of Object.entries(modulos.ejemplos || {}))
        actual.archivos.set(nombre, Uint8Array.from(contenido, c => c.charCodeAt(0)));

    // The end of the transcript in view, from its left margin as the
    // program aligned it (the question is asked beside it); and on a phone,
    // while the work has the focus, the work one whole screen.
    function muestraPregunta() {
        transcripcion.scrollTop = transcripcion.scrollHeight;
        muestraTarea();
    }

    // What the program wrote and its question, laid out once: asked for by
    // each, done when the page's code of the moment is done.
    let porMostrar = false;
    function pideMostrarPregunta() {
        if (porMostrar)
            return;
        porMostrar = true;
        queueMicrotask(() => {
            porMostrar = false;
            muestraPregunta();
        });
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

    // The transcript in blocks of whole lines, each laid out on its own
    // and skipped while off screen: what a long session adds costs the same
    // at its hundredth step as at its first.
    const TROZO = 8192;
    let abierto = null; // the last block, whose line may still be open
    let alturaDeLinea = 0;

    function anadeATranscripcion(nuevo) {
        if (!abierto || abierto.parentNode !== texto) {
            abierto = document.createElement('div');
            texto.append(abierto);
        }
        const todo = abierto.textContent + nuevo;
        let desde = 0;
        while (todo.length - desde > TROZO) {
            let corte = todo.lastIndexOf('\n', desde + TROZO);
            if (corte < desde)
                corte = todo.indexOf('\n', desde + TROZO);
            if (corte < 0 || corte === todo.length - 1)
                break;
            texto.insertBefore(bloqueCerrado(todo.slice(desde, corte + 1)), abierto);
            desde = corte + 1;
        }
        abierto.textContent = todo.slice(desde);
    }

    function bloqueCerrado(lineas) {
        const bloque = document.createElement('div');
        bloque.className = 'cerrado';
        bloque.textContent = lineas;
        alturaDeLinea = alturaDeLinea || parseFloat(getComputedStyle(transcripcion).lineHeight) || 18;
        const cuantas = (lineas.match(/\n/g) || []).length;
        bloque.style.containIntrinsicBlockSize = 'auto ' + (cuantas * alturaDeLinea) + 'px';
        return bloque;
    }

    function vaciaTranscripcion() {
        texto.textContent = '';
        abierto = null;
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
    // The data file the address asks for (#archivo=...), answered at the
    // first question of the first session started from nothing, as a
    // student would; one not loaded yet, once it is loaded.
    const pedidoDe = hash => new URLSearchParams(String(hash || '').replace(/^#/, '')).get('archivo');
    let porAbrir = pedidoDe(location.hash);
    let avisoDeMeta = '';

    function abreLaDireccion() {
        const s = actual.sesion;
        if (porAbrir === null || !actual.archivos.has(porAbrir) || !actual.guarda || actual.lineas.length > 0 || !s || s.terminada)
            return;
        const nombre = porAbrir;
        porAbrir = null;
        envia([{ texto: '0', pregunta: 'unoCero' }, { texto: nombre, pregunta: 'archivo' }]);
    }

    // The address's goal and system set (fija), and in words what it asks
    // that the working folder, with the files of the session offered, lacks.
    function sigueLaDireccion(fija) {
        const carpeta = actual.ofrecida ? new Map([...actual.archivos, ...actual.ofrecida.archivos]) : actual.archivos;
        const pedida = modulos.tutor.leeDireccion(location.hash, carpeta);
        if (fija)
            avisoDeMeta = tutor.fija(pedida);
        $('metaAviso').textContent = [...pedida.avisos, avisoDeMeta].filter(Boolean).join(' ');
    }

    // What the reload offer will say of this session.
    function resumen() {
        const s = actual.sesion;
        return { pasos: historial.pasos.length, archivo: s && s.dimensiones ? s.archivoDeDatos || '' : null };
    }

    function guardaRespuestas() {
        if (!actual.guarda)
            return;
        if (!almacen.guardaRespuestas(actual.lineas, actual.descargadas, actual.sinGuardar, historial.guardables(), resumen()) &&
            !actual.avisoAlmacen) {
            actual.avisoAlmacen = 'Este navegador no guarda la sesión: descargue las respuestas antes de cerrar la página.';
            dice(actual.avisoAlmacen);
        }
    }

    // The question asked, beside the answer: its words, and the menu's
    // options or the folder's files (a tap answers with the name).
    function muestraOpciones({ tipo, texto: palabras, opciones: lineas }) {
        pregunta.textContent = palabras || 'Respuesta';
        opciones.textContent = '';
        opciones.className = tipo === 'archivo' ? 'archivos' : 'leyenda';
        if (tipo === 'archivo') {
            for (const nombre of [...actual.archivos.keys()].sort())
                opciones.append(botonDeArchivo(nombre));
        } else {
            for (const [codigo, que] of lineas) {
                const li = document.createElement('li');
                li.append(Object.assign(document.createElement('b'), { textContent: codigo }), ' : ' + que);
                opciones.append(li);
            }
        }
        opciones.hidden = opciones.children.length === 0;
    }

    function botonDeArchivo(nombre) {
        const elemento = document.createElement('li');
        const boton = document.createElement('button');
        boton.type = 'button';
        boton.textContent = nombre;
        boton.addEventListener('click', () => {
            if (esperaA('archivo') && nombreLargo(nombre)) {
                ayuda.textContent = demasiadoLargo(nombre) + ' No se ha enviado nada.';
                muestraPregunta();
            } else if (esperaA('archivo')) {
                respuesta.value = ''; // a name typed before, answered instead
                envia([{ texto: nombre }]);
                respuesta.focus();
            }
        });
        elemento.append(boton);
        return elemento;
    }

    // What the program asks is drawn once it waits: a replay draws once.
    function dibuja() {
        historial.dibuja();
        tutor.dibuja();
        progreso.textContent = '';
        if (actual.porGuardar) {
            actual.porGuardar = false;
            guardaRespuestas();
        }
    }

    // That the program waits, or ended, is marked on the page (for its
    // tests) once all of it is drawn, the history too; if it still holds
    // then (a new session drops what the history has left to draw).
    function cuandoSeVea(marca, sigueCierto) {
        if (historial.dibujada)
            marca();
        else
            historial.cuandoDibujada(() => { if (sigueCierto()) marca(); });
    }

    // What the running session tells the page.
    const oyente = {
        muestra(nuevo) {
            anadeATranscripcion(nuevo);
            pideMostrarPregunta();
        },
        campana() {
            document.body.dataset.campanas = String(Number(document.body.dataset.campanas || 0) + 1);
            terminal.classList.add('campana');
            setTimeout(() => terminal.classList.remove('campana'), 150);
        },
        espera(pregunta) {
            document.body.dataset.preguntas = String(Number(document.body.dataset.preguntas || 0) + 1);
            ayuda.textContent = pregunta.ayuda;
            respuesta.disabled = false;
            $('responder').hidden = false;
            dibuja();
            actual.pregunta = pregunta;
            muestraOpciones(pregunta);
            activaArchivos();
            pideMostrarPregunta();
            cuandoSeVea(() => {
                document.body.dataset.esperando = '1';
                document.body.dataset.pregunta = pregunta.tipo || '';
            }, () => actual.sesion.esperando && actual.pregunta === pregunta);
        },
        sigue() {
            document.body.dataset.esperando = '0';
            ayuda.textContent = '';
            activaArchivos();
        },
        avanza(leidas, quedan) {
            progreso.textContent = 'Reproduciendo las respuestas anteriores… ' +
                (quedan > 0 ? leidas + ' de ' + (leidas + quedan) + ' líneas.' : leidas + ' líneas.');
        },
        descarta(motivo, cuantas) {
            avisoOperacion.textContent = motivo;
            actual.lineas.splice(-cuantas); // never read: not answers of this session
            guardaRespuestas();
        },
        suceso(s) {
            historial.suceso(s);
            tutor.suceso(s);
            // The matrix read, for the reload offer's words; the steps kept
            // for "Rehacer" may be gone.
            if (s.tipo === 'inicio' || s.tipo === 'termina')
                actual.porGuardar = true;
        },
        // The status and the final matrix stay in view, the transcript
        // focused so that the keyboard scrolls it.
        termina(codigo) {
            respuesta.disabled = true;
            $('responder').hidden = true;
            opciones.hidden = true;
            document.body.dataset.esperando = '0';
            ayuda.textContent = '';
            dice(describeFin(codigo) + (actual.nota ? ' ' + actual.nota : ''), codigo !== 0);
            dibuja();
            activaArchivos();
            transcripcion.focus({ preventScroll: true });
            pideMostrarPregunta();
            cuandoSeVea(() => { document.body.dataset.terminada = String(codigo); }, () => true);
        },
        falla(motivo, arrancado) {
            respuesta.disabled = true;
            progreso.textContent = '';
            const detalle = motivo && motivo.message ? motivo.message : String(motivo);
            dice((arrancado ? 'El programa se detuvo por un fallo del navegador (' : 'El programa no pudo arrancar en este navegador (') +
                 detalle + '). Pruebe con otro navegador actual o vuelva a abrir la página.', true);
        },
    };

    // A session from the start, with the folder's files. entrada: the whole
    // of its standard input (a replay); lineas: lines typed before, typed
    // again; futuros: the steps kept for "Rehacer" meanwhile.
    function nuevaSesion({ entrada, lineas = [], nota = '', futuros = null } = {}) {
        if (actual.sesion)
            actual.sesion.abandona();
        vaciaTranscripcion();
        transcripcion.scrollLeft = 0;
        progreso.textContent = '';
        opciones.hidden = true;
        $('responder').hidden = false;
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
        abreLaDireccion();
        sigueLaDireccion(false);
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

    // Only the answers hold the work: the other downloads leave it unsaved.
    function descarga(nombre, bytes) {
        modulos.descarga(bytes, nombre, 'text/plain');
    }

    function bajaRespuestas() {
        if (!actual.sesion)
            return;
        descarga(tutor.nombreDeRespuestas(nombreDeRespuestas()), actual.sesion.leidas.contenido());
        actual.descargadas = actual.lineas.length;
        guardaRespuestas();
    }

    const nombreDeRespuestas = datos => nombreDeArchivo('respuestas', '.txt', datos);

    // Steps typed that no downloaded answers file holds, here or in the
    // session offered: how many, and how to download their answers; or null.
    function pasosSinDescargar() {
        const guardada = actual.ofrecida;
        if (guardada) {
            const bytes = new TextEncoder().encode(guardada.lineas.map(l => l + '\n').join(''));
            const pasos = guardada.resumen ? guardada.resumen.pasos : 0;
            const tecleada = Boolean(guardada.resumen) && guardada.resumen.archivo === '';
            return guardada.lineas.length > guardada.descargadas && (pasos > 0 || tecleada)
                ? { pasos, baja: () => descarga(nombreDeRespuestas(guardada.resumen.archivo), bytes) } : null;
        }
        if (!actual.guarda || actual.lineas.length <= actual.descargadas)
            return null;
        const pasos = historial.pasos.filter(p => !p.cortado).length;
        // A matrix typed at the keyboard is work too, with no step yet.
        const tecleada = pasos === 0 && (historial.inicial ? historial.inicial.origen === 'teclado' : esperaA('elemento'));
        return historial.lineasDelUltimoPaso() > actual.descargadas || tecleada ? { pasos, baja: bajaRespuestas } : null;
    }

    // respuestas-matriz.txt for a session that loaded matriz.txt.
    function nombreDeArchivo(que, extension, datos = actual.sesion && actual.sesion.archivoDeDatos) {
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

    // The chain of matrices, for the browser's printing (and its PDF): the
    // worked solution's own page, on the answers so far.
    async function imprime() {
        const bytes = await solucion('html');
        if (bytes) {
            modulos.impresion.muestra(bytes);
            window.print();
        }
    }

    // Printing from the browser's menu waits for nothing: the replay is made
    // at once.
    function preparaImpresion() {
        const leidas = actual.sesion ? actual.sesion.leidas.contenido() : new Uint8Array();
        const hecha = leidas.length > 0 ? lote.solucionYa(leidas, actual.archivos, 'html') : null;
        // Nothing of an earlier session is printed for this one.
        modulos.impresion.muestra(hecha && hecha.solucion);
    }

    // The folder's files; at the data file's prompt each name answers it.
    function muestraArchivos() {
        lista.textContent = '';
        for (const nombre of [...actual.archivos.keys()].sort())
            lista.append(botonDeArchivo(nombre));
        if (esperaA('archivo'))
            muestraOpciones(actual.pregunta);
        activaArchivos();
    }

    function activaArchivos() {
        const responde = esperaA('archivo');
        for (const boton of lista.querySelectorAll('button'))
            boton.disabled = !responde;
    }

    // The program reads at most 39 bytes of a name: a file named longer is
    // never opened, and the session would end.
    const LARGO_DE_NOMBRE = 39;
    const nombreLargo = nombre => new TextEncoder().encode(nombre).length > LARGO_DE_NOMBRE;
    const demasiadoLargo = nombre => '«' + nombre + '» tiene un nombre de más de ' + LARGO_DE_NOMBRE +
        ' bytes, que el programa no lee entero: cámbielo de nombre en el ordenador y cárguelo otra vez.';

    // The name the program would open for this line, as it reads it (39
    // bytes, trailing blanks and bytes beyond ASCII dropped); it is there, or
    // nothing was typed (the keyboard follows), or it is explained and not sent.
    function archivoQueFalta(linea) {
        const entero = linea.replace(/[\x00-\x20]+$/, '');
        if (nombreLargo(entero) && actual.archivos.has(entero))
            return demasiadoLargo(entero) + ' No se ha enviado nada.';
        const bytes = new TextEncoder().encode(linea).subarray(0, LARGO_DE_NOMBRE);
        let largo = bytes.length;
        while (largo > 0 && (bytes[largo - 1] <= 32 || bytes[largo - 1] >= 128))
            --largo;
        const nombre = new TextDecoder().decode(bytes.subarray(0, largo));
        if (nombre === '' || lote.archivoDe(actual.archivos, nombre))
            return '';
        const parecido = [...actual.archivos.keys()].sort().find(n => n.startsWith(nombre) || n.toLowerCase() === nombre.toLowerCase());
        return 'No hay ningún archivo «' + nombre + '» en la carpeta de trabajo' +
               (parecido ? ': ¿quería decir ' + parecido + '?' : '.') +
               ' Pulse uno de los nombres o cárguelo con «Cargar archivos de datos»; no se ha enviado nada.';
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
        const largos = archivos.map(a => a.name).filter(nombreLargo);
        if (actual.sinGuardar.length > 0)
            dice('No caben en el almacenamiento del navegador: ' + actual.sinGuardar.join(', ') +
                 '. Si la página se vuelve a abrir, habrá que cargarlos otra vez.');
        else if (largos.length > 0)
            dice(largos.map(demasiadoLargo).join(' '));
        guardaRespuestas();
        muestraArchivos();
        abreLaDireccion();
        sigueLaDireccion(false);
    }

    // The kept session in words: its steps and its matrix's file.
    function resumenEnPalabras({ pasos, archivo }, lineas) {
        const cuantos = pasos === 1 ? '1 paso' : pasos + ' pasos';
        if (archivo === null)
            return lineas === 0 ? 'ninguna respuesta todavía' : 'sin matriz todavía (' + lineas + (lineas === 1 ? ' respuesta)' : ' respuestas)');
        return cuantos + (archivo ? ' con la matriz de ' + archivo : ' con una matriz dada por teclado');
    }

    // A session kept from an earlier visit: offered, never replayed unasked.
    function ofreceAnterior(guardada) {
        const partes = [];
        if (guardada.resumen)
            partes.push(resumenEnPalabras(guardada.resumen, guardada.lineas.length));
        else if (guardada.lineas.length > 0)
            partes.push(guardada.lineas.length === 1 ? '1 respuesta' : guardada.lineas.length + ' respuestas');
        if (guardada.archivos.size > 0)
            partes.push((guardada.archivos.size === 1 ? 'el archivo cargado ' : 'los archivos cargados ') +
                        [...guardada.archivos.keys()].sort().join(', '));
        let palabras = 'Este navegador guarda una sesión anterior: ' + partes.join('; ') + '.';
        if (guardada.sinGuardar.length > 0)
            palabras += ' No se guardaron ' + guardada.sinGuardar.join(', ') +
                        ': cárguelos con «Cargar archivos de datos» antes de continuar.';
        $('anteriorTexto').textContent = palabras;
        $('anterior').hidden = false;
        actual.ofrecida = guardada;
        dice('Elija si continuar la sesión anterior o borrarla.');
        $('continuar').focus();
        $('continuar').onclick = () => {
            $('anterior').hidden = true;
            actual.ofrecida = null;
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
            actual.ofrecida = null;
            almacen.borra();
            nuevaSesion();
            respuesta.focus();
        };
    }

    respuesta.addEventListener('keydown', evento => {
        if (evento.key === 'Enter') {
            evento.preventDefault();
            const linea = respuesta.value;
            const falta = esperaA('archivo') ? archivoQueFalta(linea) : '';
            if (falta) {
                ayuda.textContent = falta; // a slip that would end the session
                muestraPregunta();
                return;
            }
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
        campoOperacion.focus(); // a phone's keyboard stays open
    });
    // A tap on "Aplicar" or "Pista" leaves the focus, and the keyboard, where they were.
    for (const boton of [$('operar').querySelector('button'), $('pista')])
        boton.addEventListener('mousedown', evento => evento.preventDefault());

    $('cargar').addEventListener('click', () => $('selector').click());
    $('selector').addEventListener('change', async evento => {
        await cargaArchivos([...evento.target.files]);
        evento.target.value = '';
        respuesta.focus();
    });
    function empiezaOtra() {
        $('anterior').hidden = true; // a new session instead of the one offered
        actual.ofrecida = null;
        nuevaSesion();
        respuesta.focus();
    }

    // Steps not downloaded are not dropped unasked.
    const confirma = $('confirmaNueva');
    let sinDescargar = null;
    $('nueva').addEventListener('click', () => {
        sinDescargar = pasosSinDescargar();
        if (!sinDescargar) {
            empiezaOtra();
            return;
        }
        const { pasos } = sinDescargar;
        $('confirmaTexto').textContent = (actual.ofrecida ? 'La sesión anterior tiene ' : 'Esta sesión tiene ') +
            (pasos === 0 ? 'una matriz tecleada que no está' : pasos === 1 ? '1 paso que no está' : pasos + ' pasos que no están') +
            ' en ninguna descarga de las respuestas. Una sesión nueva ' + (pasos === 0 ? 'la' : 'los') + ' borra de este navegador.';
        confirma.showModal();
        $('nuevaCancela').focus();
    });
    $('nuevaConDescarga').addEventListener('click', () => {
        sinDescargar.baja();
        confirma.close();
        empiezaOtra();
    });
    $('nuevaSinDescarga').addEventListener('click', () => {
        confirma.close();
        empiezaOtra();
    });
    $('nuevaCancela').addEventListener('click', () => confirma.close());
    $('bajarRespuestas').addEventListener('click', bajaRespuestas);
    $('bajarTranscripcion').addEventListener('click', () => {
        if (actual.sesion)
            descarga('transcripcion.txt', actual.sesion.salida.contenido());
    });
    $('bajarLatex').addEventListener('click', () => bajaSolucion('latex', '.tex'));
    $('bajarMarkdown').addEventListener('click', () => bajaSolucion('markdown', '.md'));
    $('copiarLatex').addEventListener('click', copiaLatex);
    $('imprimir').addEventListener('click', imprime);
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

    tutor.cargaMetas().then(() => sigueLaDireccion(true), () => {});
    // Another address in the same page: its goal at once, its data file
    // too if nothing is typed yet, or for the next session started from
    // nothing (steps typed are never dropped).
    window.addEventListener('hashchange', () => {
        porAbrir = pedidoDe(location.hash);
        sigueLaDireccion(true);
        abreLaDireccion();
    });
    muestraArchivos();
    const guardada = almacen.recupera();
    if (guardada) {
        ofreceAnterior(guardada);
    } else {
        nuevaSesion();
        respuesta.focus();
    }
})(self);
