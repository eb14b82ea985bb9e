'use strict';
// The page around the program: a transcript that grows as the program
// writes, the answer typed on the prompt's line, the data files of the
// working folder, the downloads and the replay of an answers file. The
// program itself runs unchanged; it reaches the page only through its line
// read (Module.leeLinea), the blocks of its output (Module.escribeBloque)
// and its end (Module.onExit).

const terminal = document.getElementById('terminal');
const transcripcion = document.getElementById('transcripcion');
const texto = document.getElementById('texto');
const respuesta = document.getElementById('respuesta');
const estado = document.getElementById('estado');
const lista = document.getElementById('lista');

const NUEVA_LINEA = 10;

// The working folder, name -> bytes, the same for every session.
const archivos = new Map();
for (const [nombre, contenido] of Object.entries(EJEMPLOS))
    archivos.set(nombre, Uint8Array.from(contenido, c => c.charCodeAt(0)));

// A growing byte buffer.
function crecientes() {
    return { bytes: new Uint8Array(1024), largo: 0 };
}
function anade(buffer, nuevos) {
    if (buffer.largo + nuevos.length > buffer.bytes.length) {
        const mayor = new Uint8Array(Math.max(2 * buffer.bytes.length, buffer.largo + nuevos.length));
        mayor.set(buffer.bytes.subarray(0, buffer.largo));
        buffer.bytes = mayor;
    }
    buffer.bytes.set(nuevos, buffer.largo);
    buffer.largo += nuevos.length;
}
function contenido(buffer) {
    return buffer.bytes.slice(0, buffer.largo);
}

let sesion = null;

// How many pending bytes one read takes, as fgets would: up to and
// including the first newline, at most maximo; 0 while a line is still
// being typed.
function cuantosToma(pendiente, maximo, fin) {
    const tope = Math.min(pendiente.length, maximo);
    for (let k = 0; k < tope; ++k)
        if (pendiente[k] === NUEVA_LINEA)
            return k + 1;
    if (pendiente.length >= maximo || fin)
        return tope;
    return 0;
}

function muestra(s) {
    if (s.porMostrar === '')
        return;
    texto.append(document.createTextNode(s.porMostrar));
    s.porMostrar = '';
    respuesta.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

function campana() {
    document.body.dataset.campanas = String(Number(document.body.dataset.campanas || 0) + 1);
    terminal.classList.add('campana');
    setTimeout(() => terminal.classList.remove('campana'), 150);
}

// Decoded once per block; a bell shows the text before it first.
function escribeBloque(s, bloque) {
    if (s !== sesion)
        return;
    anade(s.salida, bloque);
    const partes = s.decodificador.decode(bloque, { stream: true }).split('\u0007');
    s.porMostrar += partes[0];
    for (const parte of partes.slice(1)) {
        muestra(s);
        campana();
        s.porMostrar += parte;
    }
}

async function leeLinea(s, heap, destino, limite) {
    muestra(s);
    for (;;) {
        const k = cuantosToma(s.pendiente, limite - 1, s.fin);
        if (k > 0 || s.fin) {
            const tomados = s.pendiente.subarray(0, k);
            heap.set(tomados, destino);
            anade(s.leidas, tomados);
            s.pendiente = s.pendiente.subarray(k);
            return k;
        }
        document.body.dataset.esperando = '1';
        respuesta.disabled = false;
        await new Promise(despierta => { s.despierta = despierta; });
        document.body.dataset.esperando = '0';
    }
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

function termina(s, codigo) {
    if (s !== sesion || s.terminada)
        return;
    s.terminada = true;
    muestra(s);
    respuesta.disabled = true;
    document.body.dataset.esperando = '0';
    document.body.dataset.terminada = String(codigo);
    estado.textContent = describeFin(codigo);
    estado.classList.toggle('fallo', codigo !== 0);
    transcripcion.scrollTop = transcripcion.scrollHeight;
}

// A session from the start, with the folder's files; answers, when given,
// are the whole of its standard input (a replay).
function nuevaSesion(respuestas) {
    const s = {
        salida: crecientes(), leidas: crecientes(), pendiente: respuestas || new Uint8Array(0),
        fin: respuestas !== undefined, despierta: null, porMostrar: '', decodificador: new TextDecoder(),
        terminada: false, modulo: null,
    };
    sesion = s;
    texto.textContent = '';
    estado.textContent = respuestas !== undefined ? 'Reproduciendo las respuestas…' : '';
    estado.classList.remove('fallo');
    respuesta.value = '';
    respuesta.disabled = true;
    delete document.body.dataset.terminada;
    document.body.dataset.esperando = '0';
    crearOpfilas({
        stdin: () => null,
        // Only where the page's own stream could not be made: byte by byte.
        stdout: byte => escribeBloque(s, Uint8Array.of(byte & 255)),
        escribeBloque: bloque => escribeBloque(s, bloque),
        stderr: () => {},
        print: () => {},
        printErr: () => {},
        leeLinea: (heap, destino, limite) => leeLinea(s, heap, destino, limite),
        onExit: codigo => termina(s, codigo),
        preRun: [modulo => {
            s.modulo = modulo;
            for (const [nombre, bytes] of archivos)
                modulo.FS.writeFile(nombre, bytes);
        }],
    });
}

function envia() {
    const s = sesion;
    if (s.terminada || s.fin)
        return;
    const linea = respuesta.value;
    respuesta.value = '';
    // A terminal echoes the answer where it was typed.
    s.porMostrar += linea + '\n';
    muestra(s);
    const bytes = new TextEncoder().encode(linea + '\n');
    const todo = new Uint8Array(s.pendiente.length + bytes.length);
    todo.set(s.pendiente);
    todo.set(bytes, s.pendiente.length);
    s.pendiente = todo;
    if (s.despierta) {
        const despierta = s.despierta;
        s.despierta = null;
        despierta();
    }
}

function descarga(nombre, bytes) {
    const enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    enlace.download = nombre;
    document.body.append(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(enlace.href), 10000);
}

function muestraArchivos() {
    lista.textContent = '';
    for (const nombre of [...archivos.keys()].sort()) {
        const elemento = document.createElement('li');
        elemento.textContent = nombre;
        lista.append(elemento);
    }
}

async function leeArchivo(archivo) {
    return new Uint8Array(await archivo.arrayBuffer());
}

respuesta.addEventListener('keydown', evento => {
    if (evento.key === 'Enter') {
        evento.preventDefault();
        envia();
    }
});
transcripcion.addEventListener('click', () => respuesta.focus());

document.getElementById('cargar').addEventListener('click', () => document.getElementById('selector').click());
document.getElementById('selector').addEventListener('change', async evento => {
    for (const archivo of evento.target.files) {
        const bytes = await leeArchivo(archivo);
        archivos.set(archivo.name, bytes);
        // The running session sees it too, at its file-name prompt.
        if (sesion && sesion.modulo)
            sesion.modulo.FS.writeFile(archivo.name, bytes);
    }
    evento.target.value = '';
    muestraArchivos();
    respuesta.focus();
});

document.getElementById('nueva').addEventListener('click', () => {
    nuevaSesion();
    respuesta.focus();
});
document.getElementById('bajarRespuestas').addEventListener('click',
    () => descarga('respuestas.txt', contenido(sesion.leidas)));
document.getElementById('bajarTranscripcion').addEventListener('click',
    () => descarga('transcripcion.txt', contenido(sesion.salida)));
document.getElementById('reproducir').addEventListener('click',
    () => document.getElementById('selectorRespuestas').click());
document.getElementById('selectorRespuestas').addEventListener('change', async evento => {
    const archivo = evento.target.files[0];
    evento.target.value = '';
    if (archivo)
        nuevaSesion(await leeArchivo(archivo));
});

// The program's end unwinds its stack with an ExitStatus, which onExit has
// already reported: not an error of the page.
const esFin = razon => razon && razon.name === 'ExitStatus';
window.addEventListener('error', evento => { if (esFin(evento.error)) evento.preventDefault(); });
window.addEventListener('unhandledrejection', evento => { if (esFin(evento.reason)) evento.preventDefault(); });

muestraArchivos();
nuevaSesion();
respuesta.focus();
