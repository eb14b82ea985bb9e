// The Operación line's reading (web/operacion.js) under Node: a table of
// what people write and the answers it must give, a table of what it must
// refuse, and random operations written in random ways, which must all give
// the answers of their code (seed: OPFILAS_SEMILLA).
// Usage: node operacion_test.js WEB_DIR
'use strict';
const assert = require('assert');
const path = require('path');
const { leeOperacion } = require(path.resolve(process.argv[2], 'operacion.js'));

const { comprueba, falla, termina } = require('./comprueba.js');
const textos = leida => leida.respuestas.map(r => r.texto);

// What is written, with m rows, and the answers to type: code, then i, c, j.
const LEIDAS = [
    ['F2-3F1', 3, ['2', '2', '-3', '1']],
    ['F2+1/2F1', 3, ['2', '2', '1/2', '1']],
    ['F1<->F3', 3, ['3', '1', '3']],
    ['1/2F1', 3, ['1', '1', '1/2']],
    ['-F2', 3, ['1', '2', '-1']],
    ['deshacer', 3, ['-1']],
    ['  DESHACER ', 3, ['-1']],
    ['f2 - 3 f1', 3, ['2', '2', '-3', '1']],
    ['F1 ↔ F3', 3, ['3', '1', '3']],
    ['F1<-->F3', 3, ['3', '1', '3']],
    ['F2 -> F2 - 3F1', 3, ['2', '2', '-3', '1']],
    ['F2 → F2 - 3F1', 3, ['2', '2', '-3', '1']],
    ['F2 ← F2 − 3F1', 3, ['2', '2', '-3', '1']],
    ['F2 = F2 + F1', 3, ['2', '2', '1', '1']],
    ['F2 → -3F1 + F2', 3, ['2', '2', '-3', '1']],
    ['F₂ → F₂ + 8·F₁', 3, ['2', '2', '8', '1']],
    ['F₁ → ½·F₁', 3, ['1', '1', '1/2']],
    ['F1 -> (3/7)F1', 3, ['1', '1', '3/7']],
    ['F2 + (-3)F1', 3, ['2', '2', '-3', '1']],
    ['F2 - (-3/4)*F1', 3, ['2', '2', '3/4', '1']],
    ['F2 - -3F1', 3, ['2', '2', '3', '1']],
    ['F3 + 2 / 4 F1', 3, ['2', '3', '2/4', '1']],
    ['F1 -> -F1', 3, ['1', '1', '-1']],
    ['007F02', 3, ['1', '2', '7']],
    ['R2 - 3R1', 3, ['2', '2', '-3', '1']],
    ['F12 + F1', 20, ['2', '12', '1', '1']],
    ['2147483646/2147483645 F1', 1, ['1', '1', '2147483646/2147483645']],
    ['F2-3F1', null, ['2', '2', '-3', '1']],
];

for (const [escrita, m, esperadas] of LEIDAS)
    comprueba('«' + escrita + '»', () => assert.deepStrictEqual(textos(leeOperacion(escrita, m)), esperadas));

comprueba('each answer names the prompt it is for', () => {
    assert.deepStrictEqual(leeOperacion('F2-3F1', 3).respuestas.map(r => r.pregunta), ['menu', 'filaI', 'constante', 'filaJ']);
    assert.deepStrictEqual(leeOperacion('1/2F1', 3).respuestas.map(r => r.pregunta), ['menu', 'filaI', 'constante']);
    assert.deepStrictEqual(leeOperacion('F1<->F2', 3).respuestas.map(r => r.pregunta), ['menu', 'filaI', 'filaJ']);
    assert.deepStrictEqual(leeOperacion('deshacer', 3).respuestas.map(r => r.pregunta), ['menu']);
});

// Refused, with m rows, and a word of the reason.
const RECHAZADAS = [
    ['', 3, /Escriba una operación/],
    ['   ', 3, /Escriba una operación/],
    ['F2-0F1', 3, /no puede ser cero/],
    ['0F1', 3, /no puede ser cero/],
    ['F2-3/0F1', 3, /denominador/],
    ['F2-3/F1', 3, /denominador/],
    ['F4+F1', 3, /3 filas: no hay F4/],
    ['F1<->F2', 1, /1 fila: no hay F2/],
    ['F0+F1', 3, /desde F1/],
    ['F2+F2', 3, /diferentes/],
    ['F1<->F1', 3, /diferentes/],
    ['F2 -> 2F2 + F1', 3, /coeficiente 1/],
    ['F2 -> 3F1', 3, /debe estar a la derecha/],
    ['3F1+F2', 3, /primero la fila que cambia/],
    ['F1+F2+F3', 3, /una sola otra fila/],
    ['0.5F1', 3, /Sin decimales/],
    ['F2-0,5F1', 3, /Sin decimales/],
    ['F2-2147483647F1', 3, /demasiado grande/],
    ['F2-99999999999F1', 3, /demasiado grande/],
    ['F2-3', 3, /No se entiende la operación/],
    ['2 3F1', 3, /Dos números seguidos/],
    ['F1<->', 3, /dos filas/],
    ['F1 F2', 3, /No se entiende la operación/],
    ['hola', 3, /No se entiende «hola»/],
    ['F2 $ F1', 3, /No se entiende «\$»/],
    ['deshacer F1', 3, /No se entiende la operación/],
    ['F1 -> F1 -> F1', 3, /No se entiende la operación/],
    ['F1 + F2 -> F1', 3, /izquierda de la flecha/],
    ['F2 - (3F1', 3, /No se entiende la operación/],
];

for (const [escrita, m, motivo] of RECHAZADAS)
    comprueba('«' + escrita + '» refused', () => {
        const leida = leeOperacion(escrita, m);
        assert.ok(leida.error, 'not refused: ' + JSON.stringify(leida.respuestas));
        assert.match(leida.error, motivo);
    });

// Random operations, each written in one of the usual ways with random
// spacing, subscripts and arrows: the answers of the operation, always.
const semilla = Number(process.env.OPFILAS_SEMILLA || Date.now() % 1000000);
let estado = semilla >>> 0;
// mulberry32: every bit of it random, the low ones too.
function azar(n) {
    estado = (estado + 0x6D2B79F5) >>> 0;
    let t = estado;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) / 4294967296 * n) | 0;
}
const elige = lista => lista[azar(lista.length)];
const blanco = () => elige(['', '', ' ', '  ']);
const SUBINDICES = '₀₁₂₃₄₅₆₇₈₉';
const fila = i => elige(['F', 'f', 'R']) + blanco() + (azar(3) === 0 ? String(i).replace(/\d/g, d => SUBINDICES[d]) : String(i));
const flecha = () => elige(['->', '→', '-->', '=', '←']);
const por = () => elige(['', '', '·', '*', ' ']);

function constanteAlAzar() {
    const num = 1 + azar(azar(2) === 0 ? 12 : 2147483646);
    const den = azar(2) === 0 ? null : 1 + azar(azar(2) === 0 ? 9 : 2147483646);
    return { negativa: azar(2) === 0, num: String(num), den: den === null ? null : String(den) };
}
const comoRespuesta = c => (c.negativa ? '-' : '') + c.num + (c.den === null ? '' : '/' + c.den);
function escribeConstante(c, { delante }) {
    const valor = c.num + (c.den === null ? '' : blanco() + '/' + blanco() + c.den);
    const unidad = c.num === '1' && c.den === null && azar(2) === 0;
    if (azar(4) === 0)
        return (delante ? '+' + blanco() : '') + '(' + (c.negativa ? '-' : '') + valor + ')' + por();
    const signo = c.negativa ? '-' : (delante ? '+' : '');
    return signo + blanco() + (unidad ? '' : valor + por());
}

function operacionAlAzar() {
    const m = 1 + azar(20);
    const i = 1 + azar(m);
    let j = 1 + azar(m - 1 || 1);
    if (j >= i)
        ++j;
    const c = constanteAlAzar();
    switch (m === 1 ? 0 : azar(4)) {
    case 0: {
        const termino = escribeConstante(c, { delante: false }) + fila(i);
        const texto = azar(2) === 0 ? termino : fila(i) + blanco() + flecha() + blanco() + termino;
        return { texto, m, esperadas: ['1', String(i), comoRespuesta(c)] };
    }
    case 1: {
        const suma = fila(i) + blanco() + escribeConstante(c, { delante: true }) + fila(j);
        const texto = azar(2) === 0 ? suma : fila(i) + blanco() + flecha() + blanco() + suma;
        return { texto, m, esperadas: ['2', String(i), comoRespuesta(c), String(j)] };
    }
    case 2: {
        const texto = fila(i) + blanco() + flecha() + blanco() + escribeConstante(c, { delante: false }) + fila(j) +
                      blanco() + '+' + blanco() + fila(i);
        return { texto, m, esperadas: ['2', String(i), comoRespuesta(c), String(j)] };
    }
    default:
        return { texto: fila(i) + blanco() + elige(['<->', '↔', '<-->']) + blanco() + fila(j), m,
                 esperadas: ['3', String(i), String(j)] };
    }
}

for (let k = 0; k < 2000; ++k) {
    const { texto, m, esperadas } = operacionAlAzar();
    const leida = leeOperacion(texto, m);
    if (leida.error || JSON.stringify(textos(leida)) !== JSON.stringify(esperadas)) {
        falla('«' + texto + '» with ' + m + ' rows gave ' + JSON.stringify(leida) + ', not ' +
              JSON.stringify(esperadas) + '; replay with OPFILAS_SEMILLA=' + semilla);
        break;
    }
}

termina('the Operación line reads every case as its answers (seed ' + semilla + ')');
