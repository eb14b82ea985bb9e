// The tutor in the notebook: a goal chosen (or given by the address), the
// session judged after every step as the grader would judge it then, in
// its own words, the goal met said at once; a hint on request by the one
// strategy, never applied, the hints counted; and, on a system, what its
// reduced matrix says. Each judgement is a run of its own of the program
// (web/tutor.cpp, through lote.js), never a reading of the transcript. The
// pure parts run under Node for their tests.
(function (raiz, fabrica) {
    if (typeof module === 'object' && module.exports)
        module.exports = fabrica();
    else
        (raiz.opfilas = raiz.opfilas || {}).tutor = fabrica();
})(typeof self !== 'undefined' ? self : this, function () {
    'use strict';

    // What the page has said, counted for whoever waits on it (its tests).
    const cuenta = que => { document.body.dataset[que] = String(Number(document.body.dataset[que] || 0) + 1); };
    const aTexto = bytes => (bytes ? new TextDecoder().decode(bytes) : '');
    const aBytes = texto => new TextEncoder().encode(texto);

    // "reducida\tforma escalonada reducida\n..." as the program lists its goals.
    function leeMetas(texto) {
        return texto.split('\n').filter(Boolean).map(linea => {
            const [nombre, descripcion] = linea.split('\t');
            return { nombre, descripcion: descripcion || '' };
        });
    }

    // What the address asks (#meta=reducida&archivo=matriz.txt&sistema=1):
    // { meta, archivo, sistema, avisos }, a file not in the working folder
    // left out with a word. The goal is checked once the goals are known
    // (avisoDeMeta).
    function leeDireccion(hash, archivos) {
        const pedido = new URLSearchParams(String(hash || '').replace(/^#/, ''));
        const hecho = { meta: pedido.get('meta'), archivo: null, sistema: false, avisos: [] };
        const archivo = pedido.get('archivo');
        if (archivo !== null) {
            if (archivos.has(archivo))
                hecho.archivo = archivo;
            else
                hecho.avisos.push('La dirección pide el archivo «' + archivo + '», que no está en la carpeta de trabajo: ' +
                                  (/^[^/\\]+$/.test(archivo) ? 'cárguelo con «Cargar archivos de datos» y la sesión empezará con él.'
                                                               : 'la sesión empieza sin él.'));
        }
        const sistema = pedido.get('sistema');
        if (sistema === '1')
            hecho.sistema = true;
        else if (sistema !== null && sistema !== '0')
            hecho.avisos.push('«sistema=' + sistema + '» en la dirección no dice nada: sistema=1 lee la matriz como un sistema.');
        return hecho;
    }

    // A goal asked by name that is none of them, in a word; '' when it is one.
    function avisoDeMeta(meta, metas) {
        if (meta === null || meta === undefined || metas.some(m => m.nombre === meta))
            return '';
        return 'La dirección pide la meta «' + meta + '», que no es ninguna de ' + metas.map(m => m.nombre).join(', ') +
               ': sin meta.';
    }

    // respuestas-matriz.txt with 3 hints asked: respuestas-matriz-3-pistas.txt.
    function nombreConPistas(nombre, pistas) {
        if (pistas === 0)
            return nombre;
        const punto = nombre.lastIndexOf('.');
        const base = punto > 0 ? nombre.slice(0, punto) : nombre, extension = punto > 0 ? nombre.slice(punto) : '';
        return base + '-' + pistas + (pistas === 1 ? '-pista' : '-pistas') + extension;
    }

    // What the notebook says of one judgement (web/tutor.cpp's consejo):
    // { texto, alcanzada }.
    function dichoDelConsejo(consejo, meta) {
        const cabeza = 'Meta ' + meta.nombre + ' (' + meta.descripcion + ')';
        if (consejo.inalcanzable)
            return { texto: cabeza + ': ' + consejo.inalcanzable + '.', alcanzada: false };
        if (consejo.juicio === 'correcto')
            return { texto: 'Meta alcanzada: ' + meta.descripcion + '. Para entregarla, descargue las respuestas ' +
                            '(«Descargar respuestas»).', alcanzada: true };
        const progreso = consejo.progreso ? ': ' + consejo.progreso : '';
        if (consejo.atajo)
            return { texto: cabeza + progreso + '. El corrector la dará por incorrecta: ' + consejo.atajo +
                            ', que hace el trabajo por usted (salvo que el ejercicio permita los atajos).', alcanzada: false };
        const falta = consejo.notas.length > 0 ? ' Aún falta: ' + consejo.notas[0] + '.' : '';
        return { texto: cabeza + progreso + '.' + falta, alcanzada: false };
    }

    // The same judgement's hint: { texto, razon, paso } (paso false when
    // there is no step to take).
    function dichoDeLaPista(consejo, conMeta) {
        const haciaDonde = conMeta ? '' : ' (sin meta elegida: hacia la forma escalonada reducida)';
        if (!consejo.pista)
            return { texto: 'Sin pista' + haciaDonde + ': ' + consejo.razon + '.', paso: false };
        return { texto: 'Pista' + haciaDonde + ': ' + consejo.pista + ', ' + consejo.razon + '.', operacion: consejo.pista,
                 paso: true };
    }

    // el: { meta, sistema, pista, usaPista, progreso, pistaTexto, cuenta, panel }:
    // what a system's reduced matrix says goes under the matrix, in the
    // panel, which is drawn anew at each step.
    // al: { lote, archivos() the working folder, sesion() the running one,
    //       escribeOperacion(texto) put it in the Operación field, unsent }.
    class Tutor {
        constructor(el, al) {
            this.el = el;
            this.al = al;
            el.solucion = document.createElement('p');
            el.solucion.id = 'metaSistema';
            el.solucion.setAttribute('role', 'status');
            this.metas = [];
            this.pistas = 0;
            this.turno = 0;      // the judgement in view: a later one supersedes those before
            this.generacion = 0; // the session from the start
            this.medidas = { consejos: [], referencias: [] };
            this.empieza(true);
            el.meta.addEventListener('change', () => this.juzga());
            el.sistema.addEventListener('change', () => this.juzga());
            el.pista.addEventListener('click', () => this.pidePista());
            el.usaPista.addEventListener('click', () => {
                if (this.operacion)
                    this.al.escribeOperacion(this.operacion);
            });
        }

        // The goals as the program names them, for the choice.
        async cargaMetas() {
            const hecho = await this.al.lote.ejecuta({ tipo: 'metas' });
            this.metas = leeMetas(aTexto(hecho.metas));
            const elegida = this.el.meta.value;
            this.el.meta.textContent = '';
            const ninguna = document.createElement('option');
            ninguna.value = '';
            ninguna.textContent = 'sin meta';
            this.el.meta.append(ninguna);
            for (const { nombre, descripcion } of this.metas) {
                const opcion = document.createElement('option');
                opcion.value = nombre;
                opcion.textContent = nombre + ': ' + descripcion;
                this.el.meta.append(opcion);
            }
            this.el.meta.value = elegida;
            return this.metas;
        }

        // The goal and the system as the address asks them; what it could
        // not take, in a word.
        fija({ meta, sistema }) {
            const aviso = avisoDeMeta(meta, this.metas);
            if (meta !== null && !aviso)
                this.el.meta.value = meta;
            if (sistema)
                this.el.sistema.checked = true;
            this.juzga();
            return aviso;
        }

        get meta() {
            return this.metas.find(m => m.nombre === this.el.meta.value) || null;
        }

        // A session from the start; nueva: not the same one typed again
        // (Volver aquí, a session continued), whose hints still count.
        empieza(nueva) {
            ++this.turno;
            ++this.generacion;
            this.porJuzgar = null;
            this.porContar = null;
            this.inicio = null;
            this.referencia = null;
            this.ultimo = null;
            this.pistaDada = null;
            if (nueva)
                this.pistas = 0;
            this.el.progreso.textContent = '';
            this.el.solucion.textContent = '';
            this.el.solucion.hidden = true;
            this.olvidaPista();
            this.muestraCuenta();
        }

        // A hint is of the matrix it was asked on.
        olvidaPista() {
            this.operacion = null;
            this.el.pistaTexto.textContent = '';
            this.el.usaPista.hidden = true;
        }

        // What the session's dialogue told, as it told it: the bytes read
        // by then are the answers to replay. The runs wait until the
        // program hands the page its thread back.
        suceso(s) {
            const sesion = this.al.sesion();
            if (!sesion || !['inicio', 'termina', 'fin'].includes(s.tipo))
                return;
            this.olvidaPista();
            const respuestas = sesion.leidas.contenido();
            // A run that fails leaves the tutor silent, never the page broken.
            if (s.tipo === 'inicio')
                queueMicrotask(() => {
                    this.referencia = this.mide('referencias', this.al.lote.ejecuta({ tipo: 'referencia', respuestas },
                                                                                      this.al.archivos())).catch(() => ({}));
                });
            this.porContar = respuestas;
        }

        async mide(que, promesa) {
            const desde = performance.now();
            const hecho = await promesa;
            this.medidas[que].push(performance.now() - desde);
            return hecho;
        }

        // The session replayed as far as it went, judged against the goal.
        // respuestas: the bytes read by a step; by default, all read so far.
        async consejo(respuestas) {
            const sesion = this.al.sesion();
            if (!sesion || !this.referencia)
                return null;
            respuestas = respuestas || sesion.leidas.contenido();
            const meta = this.meta ? this.meta.nombre : '';
            const sistema = this.el.sistema.checked ? '1' : '';
            const clave = respuestas.length + ' ' + meta + ' ' + sistema;
            if (this.ultimo && this.ultimo.clave === clave)
                return this.ultimo.consejo;
            const generacion = this.generacion;
            const referencia = await this.referencia;
            if (!referencia.ejercicio)
                return null;
            const hecho = await this.mide('consejos', this.juzgaSeguida(sesion, respuestas, meta, sistema, referencia) ||
                this.al.lote.ejecuta({ tipo: 'consejo', respuestas, meta, sistema, ejercicio: referencia.ejercicio },
                                     this.al.archivos()))
                .catch(() => null);
            if (generacion !== this.generacion || !hecho)
                return null;
            const palabras = clave => aTexto(hecho[clave]);
            const consejo = {
                pista: palabras('pista'), razon: palabras('razon'), inalcanzable: palabras('inalcanzable'),
                progreso: palabras('progreso'), juicio: palabras('juicio'), atajo: palabras('atajo'),
                notas: palabras('notas').split('\n').filter(Boolean), sistema: palabras('sistema'),
            };
            this.ultimo = { clave, consejo };
            return consejo;
        }

        // From the follower the running session keeps (web/seguida.h), when
        // it has read just these answers: a replay costs as the session grows.
        // Otherwise (a session ended, an earlier step) nothing.
        juzgaSeguida(sesion, respuestas, meta, sistema, referencia) {
            if (sesion !== this.al.sesion() || respuestas.length !== sesion.leidas.largo ||
                !sesion.consulta('conoceElEjercicio', { ejercicio: referencia.ejercicio }))
                return null;
            const hecho = sesion.consulta('aconsejaLaSesion', { meta: aBytes(meta), sistema: aBytes(sistema) });
            return hecho && Promise.resolve(hecho);
        }

        // Steps told faster than they are judged (a replay): only the last
        // one waiting is judged, once the one under way ends.
        juzga(respuestas) {
            this.porJuzgar = { respuestas, turno: ++this.turno };
            if (!this.juzgando)
                this.juzgaLosPendientes();
        }

        async juzgaLosPendientes() {
            this.juzgando = true;
            document.body.dataset.juzgando = '1';
            try {
                while (this.porJuzgar) {
                    const { respuestas, turno } = this.porJuzgar;
                    this.porJuzgar = null;
                    await this.juzgaAhora(respuestas, turno);
                }
            } finally {
                this.juzgando = false;
                document.body.dataset.juzgando = '0';
            }
        }

        async juzgaAhora(respuestas, turno) {
            const meta = this.meta;
            if (!meta) {
                this.el.progreso.textContent = '';
                this.el.solucion.hidden = true;
                return;
            }
            const consejo = await this.consejo(respuestas);
            if (turno !== this.turno || !consejo)
                return;
            const { texto, alcanzada } = dichoDelConsejo(consejo, meta);
            this.el.progreso.textContent = texto;
            this.el.progreso.classList.toggle('alcanzada', alcanzada);
            this.el.solucion.textContent = alcanzada && this.el.sistema.checked ? consejo.sistema : '';
            this.el.solucion.hidden = this.el.solucion.textContent === '';
            this.dibuja();
            document.body.dataset.meta = alcanzada ? 'alcanzada' : 'pendiente';
            cuenta('juicios');
        }

        // Under the matrix, whenever the panel is drawn anew. The last step
        // told is judged then, in a task of its own: a replay, or lines
        // typed again, are judged once, where they stop.
        dibuja() {
            if (!this.el.solucion.hidden && !this.el.panel.contains(this.el.solucion))
                this.el.panel.append(this.el.solucion);
            if (!this.porContar)
                return;
            const respuestas = this.porContar, generacion = this.generacion;
            this.porContar = null;
            setTimeout(() => {
                if (generacion === this.generacion)
                    this.juzga(respuestas);
            }, 0);
        }

        async pidePista() {
            const sesion = this.al.sesion();
            if (!sesion || !sesion.dimensiones) {
                this.el.pistaTexto.textContent = 'La pista llega cuando la matriz está completa.';
                cuenta('respuestasDePista');
                return;
            }
            const consejo = await this.consejo();
            if (!consejo)
                return;
            const pista = dichoDeLaPista(consejo, this.meta !== null);
            const terminada = this.al.sesion().terminada;
            this.el.pistaTexto.textContent = pista.texto + (terminada && pista.paso ? ' La sesión terminó: empiece una nueva.' : '');
            this.operacion = pista.paso && !terminada ? pista.operacion : null;
            this.el.usaPista.hidden = this.operacion === null;
            // The same hint asked again is not another one.
            const dada = this.ultimo && this.ultimo.clave;
            if (pista.paso && this.pistaDada !== dada) {
                this.pistaDada = dada;
                ++this.pistas;
                this.muestraCuenta();
            }
            cuenta('respuestasDePista');
        }

        muestraCuenta() {
            this.el.cuenta.textContent = this.pistas === 0 ? '' :
                (this.pistas === 1 ? '1 pista pedida' : this.pistas + ' pistas pedidas') + ' en esta sesión.';
            document.body.dataset.pistas = String(this.pistas);
        }

        nombreDeRespuestas(nombre) {
            return nombreConPistas(nombre, this.pistas);
        }
    }

    return { leeMetas, leeDireccion, avisoDeMeta, nombreConPistas, dichoDelConsejo, dichoDeLaPista, Tutor };
});
