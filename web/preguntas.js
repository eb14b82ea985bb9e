// What the program is asking, told from the prompt it has just printed, and
// what the page says when the program asks again without a word: its
// start-up prompts only ring the bell, and its menu is only shown again.
// Pure: Node runs its tests.
(function (raiz, fabrica) {
    if (typeof module === 'object' && module.exports)
        module.exports = fabrica();
    else
        (raiz.opfilas = raiz.opfilas || {}).preguntas = fabrica();
})(typeof self !== 'undefined' ? self : this, function () {
    'use strict';

    // Each prompt as the last line of the output before a read.
    const PREGUNTAS = [
        [/ 1\/0 {2}1 \? {2}$/, 'unoCero'],
        [/^ Nombre del archivo de datos : $/, 'archivo'],
        [/^ {2}numero de (filas|columnas) +\= [mn] {2}= {2}$/, 'entero'],
        [/^elemento\[\d+\]\[\d+\] = $/, 'elemento'],
        [/-1, 0, \.\.\., 3 {2}\? {2}$/, 'menu'],
        [/^ i( {15}| {2})= $/, 'filaI'],
        [/^ j( {15}| {2})= $/, 'filaJ'],
        [/^ c \(un racional\) = $/, 'constante'],
    ];

    // The kind of the prompt that ends this output, or null.
    function tipoDePregunta(salida) {
        const ultima = salida.slice(salida.lastIndexOf('\n') + 1);
        const hallada = PREGUNTAS.find(([patron]) => patron.test(ultima));
        return hallada ? hallada[1] : null;
    }

    // What a refused answer should have been, by prompt; the row and constant
    // prompts say it themselves.
    const AYUDAS = {
        unoCero: 'Escriba 1 o 0: 1 para dar la matriz por teclado, 0 para leerla de un archivo (Intro solo es 1).',
        entero: 'Un entero de 1 a 20 (0 termina la sesión).',
        elemento: 'Un entero o una fracción, como -3 o 2/5, sin decimales.',
        menu: 'Un código del menú: -1, 0, 1, 2 o 3 (100: forma escalonada reducida; 200: inversa).',
    };

    // The help for a prompt asked again after a silent refusal, or ''. The
    // start-up prompts ring the bell; the menu is printed again, the program
    // telling first that it refused it (rechazada: the question it last told).
    function ayudaTrasRechazo(tipo, { campana, rechazada }) {
        if (tipo === 'menu')
            return rechazada === 'menu' ? AYUDAS.menu : '';
        return campana && AYUDAS[tipo] ? AYUDAS[tipo] : '';
    }

    return { tipoDePregunta, ayudaTrasRechazo };
});
