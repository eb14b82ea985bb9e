// One row operation written in the usual notation (F2-3F1, F1<->F3, 1/2F1,
// -F2, F2 -> F2 - 3F1, deshacer) turned into the answers a person would type
// at the program's prompts, one by one: the menu's code, then i, c, j as
// that code asks them. Each answer carries the prompt it answers, so that
// the page can stop if the program asks anything else. Pure: no page, no
// program; Node runs its tests.
(function (raiz, fabrica) {
    if (typeof module === 'object' && module.exports)
        module.exports = fabrica();
    else
        (raiz.opfilas = raiz.opfilas || {}).operacion = fabrica();
})(typeof self !== 'undefined' ? self : this, function () {
    'use strict';

    // The program's largest integer, for every digit string it reads.
    const ENT_MAX = 2147483646n;

    const FRACCIONES = {
        '½': '1/2', '⅓': '1/3', '⅔': '2/3', '¼': '1/4', '¾': '3/4', '⅕': '1/5', '⅖': '2/5', '⅗': '3/5',
        '⅘': '4/5', '⅙': '1/6', '⅚': '5/6', '⅐': '1/7', '⅛': '1/8', '⅜': '3/8', '⅝': '5/8', '⅞': '7/8',
        '⅑': '1/9', '⅒': '1/10',
    };
    // Longest first, so that <-> is not read as <- and >.
    const INTERCAMBIOS = ['<-->', '<->', '<=>', '↔', '⟷', '⇔', '⇄'];
    const FLECHAS = ['-->', '->', '=>', ':=', '<--', '<-', '→', '⟶', '⇒', '←', '⟵', '='];
    const EJEMPLOS = 'F2-3F1, F1<->F3, 1/2F1 o deshacer';

    class Rechazo extends Error {}
    const rechaza = mensaje => { throw new Rechazo(mensaje); };

    // The same symbols however they were typed: subscripts, the minus sign,
    // the fraction slash, the characters of a fraction.
    function normaliza(texto) {
        return texto
            .replace(/[₀-₉]/g, d => String.fromCharCode(d.charCodeAt(0) - 0x2080 + 48))
            .replace(/[−–—‐]/g, '-')
            .replace(/[⁄∕÷]/g, '/')
            .replace(/[½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒]/g, f => ' ' + FRACCIONES[f] + ' ');
    }

    // A digit string as the program reads it: leading zeros dropped, at most ENT_MAX.
    function digitos(cadena) {
        const sinCeros = cadena.replace(/^0+(?=\d)/, '');
        if (sinCeros.length > 10 || BigInt(sinCeros) > ENT_MAX)
            rechaza('El número ' + cadena + ' es demasiado grande: a lo sumo 2147483646.');
        return sinCeros;
    }

    function piezas(texto) {
        const s = normaliza(texto);
        const lista = [];
        let k = 0;
        const empieza = opciones => opciones.find(o => s.startsWith(o, k));
        const saltaBlancos = () => { while (k < s.length && /\s/.test(s[k])) ++k; };
        const leeDigitos = () => {
            const inicio = k;
            while (k < s.length && /\d/.test(s[k])) ++k;
            return s.slice(inicio, k);
        };
        while (saltaBlancos(), k < s.length) {
            const c = s[k];
            let simbolo;
            if ((simbolo = empieza(INTERCAMBIOS))) {
                lista.push({ tipo: 'intercambio' });
                k += simbolo.length;
            } else if ((simbolo = empieza(FLECHAS))) {
                lista.push({ tipo: 'flecha' });
                k += simbolo.length;
            } else if (c === '+' || c === '-') {
                lista.push({ tipo: 'signo', negativo: c === '-' });
                ++k;
            } else if ('·⋅*×•'.includes(c)) {
                lista.push({ tipo: 'por' });
                ++k;
            } else if (c === '(' || c === ')') {
                lista.push({ tipo: c });
                ++k;
            } else if (/\d/.test(c)) {
                const num = leeDigitos();
                if ((s[k] === '.' || s[k] === ',') && /\d/.test(s[k + 1] || ''))
                    rechaza('Sin decimales: escriba una fracción, como 1/2.');
                let den = null;
                const antes = k;
                saltaBlancos();
                if (s[k] === '/') {
                    ++k;
                    saltaBlancos();
                    den = leeDigitos();
                    if (den === '')
                        rechaza('Falta el denominador tras «/».');
                } else {
                    k = antes;
                }
                lista.push({ tipo: 'numero', num, den });
            } else if (/[fr]/i.test(c) && /^\s*\d/.test(s.slice(k + 1))) {
                ++k;
                saltaBlancos();
                lista.push({ tipo: 'fila', fila: leeDigitos() });
            } else if (/\p{L}/u.test(c)) {
                const inicio = k;
                while (k < s.length && /\p{L}/u.test(s[k])) ++k;
                const palabra = s.slice(inicio, k);
                if (palabra.toLowerCase() !== 'deshacer')
                    rechaza('No se entiende «' + palabra + '». Escriba, por ejemplo, ' + EJEMPLOS + '.');
                lista.push({ tipo: 'deshacer' });
            } else {
                rechaza('No se entiende «' + c + '». Escriba, por ejemplo, ' + EJEMPLOS + '.');
            }
        }
        return lista;
    }

    const NO_SE_ENTIENDE = 'No se entiende la operación. Escriba, por ejemplo, ' + EJEMPLOS + '.';

    // Terms of a sum of multiples of rows: [sign] [coefficient] [·] F<row>, ...
    function terminos(lista) {
        const hallados = [];
        let k = 0;
        const mira = () => lista[k] || { tipo: 'fin' };
        while (k < lista.length) {
            let negativo = false, signos = 0;
            while (mira().tipo === 'signo') {
                negativo = negativo !== lista[k++].negativo;
                ++signos;
            }
            if (hallados.length > 0 && signos === 0)
                rechaza(NO_SE_ENTIENDE);
            let coeficiente = null;
            if (mira().tipo === 'numero') {
                coeficiente = lista[k++];
            } else if (mira().tipo === '(') {
                ++k;
                while (mira().tipo === 'signo')
                    negativo = negativo !== lista[k++].negativo;
                if (mira().tipo !== 'numero')
                    rechaza(NO_SE_ENTIENDE);
                coeficiente = lista[k++];
                if (mira().tipo !== ')')
                    rechaza(NO_SE_ENTIENDE);
                ++k;
            }
            if (coeficiente !== null && mira().tipo === 'por')
                ++k;
            if (mira().tipo !== 'fila')
                rechaza(coeficiente !== null && mira().tipo === 'numero'
                    ? 'Dos números seguidos: escriba una sola constante.' : NO_SE_ENTIENDE);
            hallados.push({ negativo, coeficiente, fila: lista[k++].fila });
        }
        if (hallados.length === 0)
            rechaza(NO_SE_ENTIENDE);
        return hallados;
    }

    // The row as the program's answer: a number from 1 to m (m when known).
    function fila(cadena, m) {
        const n = digitos(cadena);
        if (n === '0')
            rechaza('Las filas se cuentan desde F1.');
        if (m != null && BigInt(n) > BigInt(m))
            rechaza('La matriz tiene ' + m + (m === 1 ? ' fila' : ' filas') + ': no hay F' + n + '.');
        return n;
    }

    // The constant as the program's answer, or null for a coefficient
    // written as nothing (1).
    function constante(termino) {
        const c = termino.coeficiente;
        const signo = termino.negativo ? '-' : '';
        if (c === null)
            return signo + '1';
        const num = digitos(c.num);
        const den = c.den === null ? null : digitos(c.den);
        if (den === '0')
            rechaza('Un denominador no puede ser cero.');
        if (num === '0')
            rechaza('La constante no puede ser cero.');
        return signo + num + (den === null ? '' : '/' + den);
    }

    const esUno = t => !t.negativo && (t.coeficiente === null ||
        BigInt(digitos(t.coeficiente.num)) === BigInt(t.coeficiente.den === null ? '1' : digitos(t.coeficiente.den)));

    const respuestas = (...pares) => pares.map(([texto, pregunta]) => ({ texto, pregunta }));

    function multiplica(t, m) {
        const i = fila(t.fila, m);
        return respuestas(['1', 'menu'], [i, 'filaI'], [constante(t), 'constante']);
    }

    function sumaMultiplo(destino, otro, m) {
        const i = fila(destino.fila, m), j = fila(otro.fila, m);
        if (i === j)
            rechaza('Las dos filas deben ser diferentes.');
        return respuestas(['2', 'menu'], [i, 'filaI'], [constante(otro), 'constante'], [j, 'filaJ']);
    }

    function intercambia(a, b, m) {
        const i = fila(a, m), j = fila(b, m);
        if (i === j)
            rechaza('Las dos filas deben ser diferentes.');
        return respuestas(['3', 'menu'], [i, 'filaI'], [j, 'filaJ']);
    }

    // Fi -> expression: c·Fi, or Fi + c·Fj in either order.
    function asigna(destino, lado, m) {
        const suyos = lado.filter(t => fila(t.fila, m) === fila(destino, m));
        const otros = lado.filter(t => !suyos.includes(t));
        if (lado.length === 1 && suyos.length === 1)
            return multiplica(suyos[0], m);
        if (lado.length === 2 && suyos.length === 1 && otros.length === 1) {
            if (!esUno(suyos[0]))
                rechaza('No es una operación elemental: F' + destino + ' debe quedar con coeficiente 1. Hágala en dos pasos.');
            return sumaMultiplo(suyos[0], otros[0], m);
        }
        if (lado.length > 2)
            rechaza('Una operación suma a una fila el múltiplo de una sola otra fila.');
        rechaza('No es una operación elemental: la fila que cambia, F' + destino + ', debe estar a la derecha.');
    }

    // Without an arrow, the row written first is the one that changes.
    function sinFlecha(lado, m) {
        if (lado.length === 1)
            return multiplica(lado[0], m);
        if (lado.length > 2)
            rechaza('Una operación suma a una fila el múltiplo de una sola otra fila.');
        if (!esUno(lado[0]))
            rechaza('Escriba primero la fila que cambia, sin constante: F2-3F1.');
        return sumaMultiplo(lado[0], lado[1], m);
    }

    // The answers for the operation written in texto, with m rows (null when
    // not known): { respuestas: [{ texto, pregunta }] } or { error }.
    function leeOperacion(texto, m) {
        try {
            const lista = piezas(texto);
            if (lista.length === 0)
                rechaza('Escriba una operación, por ejemplo ' + EJEMPLOS + '.');
            const tipos = lista.map(p => p.tipo);
            if (tipos.includes('deshacer')) {
                if (lista.length !== 1)
                    rechaza(NO_SE_ENTIENDE);
                return { respuestas: respuestas(['-1', 'menu']) };
            }
            const intercambio = tipos.indexOf('intercambio');
            if (intercambio >= 0) {
                if (tipos.join() !== 'fila,intercambio,fila')
                    rechaza('Un intercambio se escribe con dos filas: F1<->F3.');
                return { respuestas: intercambia(lista[0].fila, lista[2].fila, m) };
            }
            const flecha = tipos.indexOf('flecha');
            if (flecha >= 0) {
                if (flecha !== 1 || tipos[0] !== 'fila')
                    rechaza('A la izquierda de la flecha va solo la fila que cambia: F2 -> F2 - 3F1.');
                return { respuestas: asigna(lista[0].fila, terminos(lista.slice(2)), m) };
            }
            return { respuestas: sinFlecha(terminos(lista), m) };
        } catch (error) {
            if (error instanceof Rechazo)
                return { error: error.message };
            throw error;
        }
    }

    return { leeOperacion };
});
