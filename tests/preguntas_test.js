// The page's reading of the program's prompts (web/preguntas.js) under
// Node: each prompt as the program prints it, the help after a silent
// refusal and none after a refusal the program words itself, and the
// dimensions it announces.
// Usage: node preguntas_test.js WEB_DIR
'use strict';
const assert = require('assert');
const path = require('path');
const { tipoDePregunta, ayudaTrasRechazo } = require(path.resolve(process.argv[2], 'preguntas.js'));

const { comprueba, termina } = require('./comprueba.js');

// The output before a read, as the program prints it, and the prompt's kind.
const PREGUNTAS = [
    ['\n\n 1 :  Lectura de datos por teclado.\n\n 0 :  Lectura de datos en un archivo.\n\n' + ' '.repeat(50) + ' 1/0  1 ?  ', 'unoCero'],
    ['Por ejemplo:\n\n2  3\n\n\n\n Nombre del archivo de datos : ', 'archivo'],
    ['\n  numero de filas    = m  =  ', 'entero'],
    ['\u0007\n  numero de columnas = n  =  ', 'entero'],
    ['\n\nFILA 1 :\n\nelemento[1][1] = ', 'elemento'],
    ['\u0007\n\nelemento[12][20] = ', 'elemento'],
    ['\n     3 : intercambiar dos filas.\n' + ' '.repeat(45) + '    -1, 0, ..., 3  ?  ', 'menu'],
    ['\n Fila_i\' = c * Fila_i ,  con  c  no nulo.\n\n i               = ', 'filaI'],
    ['\n i  ERRONEO.\n\n i               = ', 'filaI'],
    ['\n Fila_i  <-->  Fila_j.\n\n i  = ', 'filaI'],
    [' j               = ', 'filaJ'],
    [' j  = ', 'filaJ'],
    [' c (un racional) = ', 'constante'],
    ['\n  1  2\n', null],
    ['', null],
    [' i               = 3\n', null],
];
for (const [salida, tipo] of PREGUNTAS)
    comprueba(JSON.stringify(salida.slice(-30)), () => assert.strictEqual(tipoDePregunta(salida), tipo));

comprueba('a help after a bell at each start-up prompt, none without one', () => {
    for (const [tipo, palabras] of [['unoCero', /Escriba 1 o 0/], ['entero', /Un entero de 1 a 20/],
                                    ['elemento', /Un entero o una fracción/]]) {
        assert.match(ayudaTrasRechazo(tipo, { campana: true, rechazada: null }), palabras, tipo);
        assert.strictEqual(ayudaTrasRechazo(tipo, { campana: false, rechazada: null }), '', tipo);
    }
});

comprueba('a help when the program told it refused the menu, none after a step, an undo or another refusal', () => {
    assert.match(ayudaTrasRechazo('menu', { campana: false, rechazada: 'menu' }), /código del menú/);
    for (const rechazada of [null, 'filas', 'filasIguales', 'constante'])
        assert.strictEqual(ayudaTrasRechazo('menu', { campana: false, rechazada }), '', String(rechazada));
});

comprueba('no help where the program says what was wrong', () => {
    for (const tipo of ['filaI', 'filaJ', 'constante', 'archivo', null])
        assert.strictEqual(ayudaTrasRechazo(tipo, { campana: true, rechazada: null }), '', String(tipo));
});

termina('the page reads every prompt and help as the program prints them');
