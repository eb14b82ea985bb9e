// One run of the program in the page, from its banner to its end. The
// program runs unchanged; it reaches the page only through its line read
// (Module.leeLinea), the blocks of its output (Module.escribeBloque), its
// data file (Module.archivo), what its dialogue tells (Module.suceso) and
// its end (Module.onExit). The session holds its bytes, both ways, and tells
// the page what happens through the functions of `al`:
//   muestra(texto)    text for the transcript on screen: output and echoed answers
//   campana()         the program rang the bell
//   espera(pregunta)  the program waits for an answer: { tipo, ayuda, texto, opciones }
//                     (texto: the prompt's own words; opciones: its menu's lines, [codigo, texto])
//   sigue()           the answer came, and the program goes on
//   descarta(motivo, cuantas)  the answers still queued were dropped (so many lines):
//                     the program asked something else
//   suceso(s)         what the dialogue told (web/oyente.cpp): the matrix read, a step
//                     asked (s.lineas: the lines of answers read by then, the one that
//                     completed it included), what it gave, a refused answer, the end
//   termina(codigo)   the run ended with this exit status
//   falla(motivo, arrancado)  the program could not start, or stopped (an abort)
//   avanza(leidas, quedan)    still replaying after a while: lines read, lines queued
// What the program writes while it has answers to read at once (a replay)
// is shown when it waits, or ends: nobody reads the screen in between.
(function (raiz) {
    'use strict';

    const { tipoDePregunta, ayudaTrasRechazo } = raiz.opfilas.preguntas;
    const { archivoDe } = raiz.opfilas.lote;
    const NUEVA_LINEA = 10, CAMPANA = 7;
    // Enough of the output since the last read to know the prompt, and the menu whole.
    const COLA_SALIDA = 4096;
    // A replay hands the page back its thread this often, and says how far
    // it has gone once it has taken this long: in words by 0.2 s.
    const PAUSA_MS = 25, AVISO_MS = 100;
    // A menu's option as the program prints it: "    -1 : deshacer operacion anterior."
    const OPCION = /^ {0,8}(-?\d+) : +(\S.*?) *$/;

    // The next task of the page's thread, without the clamping of timers.
    const canal = new MessageChannel();
    const despiertan = [];
    canal.port1.onmessage = () => despiertan.shift()();
    const siguienteTarea = () => new Promise(listo => {
        despiertan.push(listo);
        canal.port2.postMessage(0);
    });

    // A growing byte buffer.
    class Bytes {
        constructor() {
            this.bytes = new Uint8Array(1024);
            this.largo = 0;
        }
        anade(nuevos) {
            if (this.largo + nuevos.length > this.bytes.length) {
                const mayor = new Uint8Array(Math.max(2 * this.bytes.length, this.largo + nuevos.length));
                mayor.set(this.bytes.subarray(0, this.largo));
                this.bytes = mayor;
            }
            this.bytes.set(nuevos, this.largo);
            this.largo += nuevos.length;
        }
        contenido() {
            return this.bytes.slice(0, this.largo);
        }
    }

    // How many pending bytes one read takes, as fgets would: up to and
    // including the first newline, at most maximo; 0 while no line is whole.
    function cuantosToma(pendiente, maximo, fin) {
        const tope = Math.min(pendiente.length, maximo);
        for (let k = 0; k < tope; ++k)
            if (pendiente[k] === NUEVA_LINEA)
                return k + 1;
        if (pendiente.length >= maximo || fin)
            return tope;
        return 0;
    }

    function une(a, b) {
        const todo = new Uint8Array(a.length + b.length);
        todo.set(a);
        todo.set(b, a.length);
        return todo;
    }

    class Sesion {
        // archivos: the working folder, name -> bytes, as it is whenever the
        // program opens its data file. entrada: the whole of
        // standard input (a replay), or undefined for answers typed one by one.
        constructor(archivos, al, entrada) {
            this.al = al;
            this.salida = new Bytes();        // the program's bytes: the transcript
            this.leidas = new Bytes();        // the bytes its reads took: the answers
            this.pendiente = entrada || new Uint8Array(0);
            this.fin = entrada !== undefined;
            this.cola = [];                   // lines to type at the coming reads
            this.despierta = null;
            this.porMostrar = '';
            this.decodificador = new TextDecoder();
            this.desdeLectura = '';           // the output since the last read, its tail
            this.campanaDesdeLectura = false;
            this.rechazada = null;            // the question the program last told it refused, since the last read
            this.tipo = null;                 // the prompt being answered
            this.dimensiones = null;          // { m, n } once the matrix is read
            this.lineasLeidas = 0;            // newlines among the bytes read
            this.lineaAbierta = false;        // the last read stopped within a line
            this.archivoDeDatos = null;       // the data file's name, as the program opened it
            this.terminada = false;
            this.abandonada = false;          // another session took the page: this one ends
            this.desde = performance.now();   // since the program last waited for someone
            this.pausa = this.desde;          // when it last handed the thread back
            this.leidasAlDespertar = 0;       // the lines read when it last waited
            this.arranca(archivos);
        }

        arranca(archivos) {
            const opciones = {
                // Only where the page's own stream could not be made: line by line.
                print: linea => this.escribeBloque(new TextEncoder().encode(linea + '\n')),
                printErr: () => {},
                archivo: nombre => archivoDe(archivos, nombre),
                escribeBloque: bloque => this.escribeBloque(bloque),
                leeLinea: (heap, destino, limite) => this.leeLinea(heap, destino, limite),
                suceso: s => this.suceso(s),
                onExit: codigo => this.termina(codigo),
                onAbort: motivo => this.falla(motivo),
            };
            this.modulo = opciones; // the program's Module, once it runs
            try {
                Promise.resolve(raiz.crearOpfilas(opciones)).catch(motivo => this.falla(motivo));
            } catch (motivo) {
                this.falla(motivo);
            }
        }

        // Lines typed, each answered at the next read that finds nothing
        // pending; a line with a pregunta is only for a prompt of that kind.
        escribe(lineas) {
            if (this.terminada || this.fin)
                return;
            this.cola.push(...lineas);
            if (this.despierta) {
                const despierta = this.despierta;
                this.despierta = null;
                despierta();
            }
        }

        get esperando() {
            return this.despierta !== null;
        }

        // Another session replaces this one: it shows nothing more and ends
        // at its next read, as at the end of its input.
        abandona() {
            this.abandonada = true;
            this.terminada = true;
            this.cola = [];
            if (this.despierta) {
                const despierta = this.despierta;
                this.despierta = null;
                despierta();
            }
        }

        // Time to hand the thread back? Asked without waiting: an await
        // lets the page run, and lines come meanwhile.
        debeRespirar() {
            return performance.now() - this.pausa >= PAUSA_MS;
        }

        async respira() {
            await siguienteTarea();
            this.pausa = performance.now();
            if (this.pausa - this.desde > AVISO_MS && !this.terminada)
                this.al.avanza(this.lineasLeidas, this.cola.length);
        }

        muestra() {
            if (this.porMostrar === '')
                return;
            const texto = this.porMostrar;
            this.porMostrar = '';
            this.al.muestra(texto);
        }

        // Decoded once per block; a bell shows the text before it first.
        escribeBloque(bloque) {
            if (this.terminada)
                return;
            this.salida.anade(bloque);
            const texto = this.decodificador.decode(bloque, { stream: true });
            this.desdeLectura = (this.desdeLectura + texto.slice(-COLA_SALIDA)).slice(-COLA_SALIDA);
            const partes = bloque.includes(CAMPANA) ? texto.split('\u0007') : [texto];
            this.porMostrar += partes[0];
            for (const parte of partes.slice(1)) {
                this.campanaDesdeLectura = true;
                if (this.cola.length === 0 && !this.fin)
                    this.muestra();
                this.al.campana();
                this.porMostrar += parte;
            }
        }

        suceso(s) {
            if (this.terminada)
                return;
            if (s.tipo === 'inicio') {
                this.dimensiones = { m: s.m, n: s.n };
                if (s.origen === 'archivo')
                    this.archivoDeDatos = s.archivo;
            }
            if (s.tipo === 'rechaza')
                this.rechazada = s.pregunta;
            if (s.tipo === 'pide')
                s.lineas = this.lineasLeidas + (this.lineaAbierta ? 1 : 0);
            this.al.suceso(s);
        }

        // The prompt just printed, and what the page should say of it.
        pregunta() {
            const salida = this.desdeLectura.replace(/\u0007/g, '');
            const tipo = tipoDePregunta(salida);
            const lineas = salida.split('\n');
            const texto = lineas[lineas.length - 1].trim().replace(/ {2,}/g, ' ');
            const opciones = tipo === 'menu' || tipo === 'unoCero'
                ? lineas.map(linea => OPCION.exec(linea)).filter(Boolean).map(o => [o[1], o[2]]) : [];
            return { tipo, texto, opciones,
                     ayuda: ayudaTrasRechazo(tipo, { campana: this.campanaDesdeLectura, rechazada: this.rechazada }) };
        }

        async leeLinea(heap, destino, limite) {
            const pregunta = this.pregunta();
            this.tipo = pregunta.tipo;
            this.desdeLectura = '';
            this.rechazada = null;
            this.campanaDesdeLectura = false;
            let avisada = false;
            for (;;) {
                if (this.abandonada)
                    return 0;
                const k = cuantosToma(this.pendiente, limite - 1, this.fin);
                if (k > 0 || this.fin) {
                    if (avisada)
                        this.al.sigue();
                    if (this.debeRespirar())
                        await this.respira();
                    return this.abandonada ? 0 : this.toma(heap, destino, k);
                }
                if (this.cola.length > 0) {
                    this.teclea(this.cola.shift());
                    continue;
                }
                // The drawing of a replay is a task of its own.
                if (this.debeRespirar() || this.lineasLeidas - this.leidasAlDespertar > 1) {
                    this.leidasAlDespertar = this.lineasLeidas;
                    await this.respira();
                    continue;
                }
                this.muestra();
                await new Promise(despierta => {
                    this.despierta = despierta;
                    if (!avisada) {
                        avisada = true;
                        this.al.espera(pregunta); // waiting already, so an answer can come at once
                    }
                });
                this.desde = this.pausa = performance.now();
                this.leidasAlDespertar = this.lineasLeidas;
            }
        }

        // A line typed at this prompt: echoed where it was typed, as a terminal does.
        teclea({ texto, pregunta }) {
            if (pregunta && pregunta !== this.tipo) {
                const cuantas = 1 + this.cola.length;
                this.cola = [];
                this.al.descarta('El programa pidió otra cosa; no se envió el resto de la operación.', cuantas);
                return;
            }
            this.porMostrar += texto + '\n';
            this.pendiente = une(this.pendiente, new TextEncoder().encode(texto + '\n'));
        }

        toma(heap, destino, k) {
            const tomados = this.pendiente.subarray(0, k);
            heap.set(tomados, destino);
            this.leidas.anade(tomados);
            for (const byte of tomados)
                if (byte === NUEVA_LINEA)
                    ++this.lineasLeidas;
            this.lineaAbierta = k > 0 && tomados[k - 1] !== NUEVA_LINEA;
            this.pendiente = this.pendiente.subarray(k);
            return k;
        }

        // Told in a task of its own: the program's last stretch of a replay
        // was one already.
        termina(codigo) {
            if (this.terminada)
                return;
            this.porMostrar += this.decodificador.decode();
            this.terminada = true;
            this.cola = [];
            siguienteTarea().then(() => {
                if (this.abandonada)
                    return;
                this.muestra();
                this.al.termina(codigo);
            });
        }

        // A call into the running program while it waits (it ran to its
        // next read or rest), with the bytes it reads under their names;
        // what it hands back, by name. None once it ended: its memory is gone.
        consulta(funcion, encargo) {
            const llamada = this.modulo['_' + funcion];
            if (this.terminada || !llamada)
                return null;
            const hecho = {};
            this.modulo.encargo = encargo;
            this.modulo.entrega = (clave, bytes) => { hecho[clave] = bytes; };
            llamada();
            return hecho;
        }

        falla(motivo) {
            if (this.terminada)
                return;
            this.terminada = true;
            this.al.falla(motivo, this.salida.largo > 0);
        }
    }

    raiz.opfilas.Sesion = Sesion;
})(self);
