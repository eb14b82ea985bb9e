// The tutor's pure parts (web/tutor.js) under Node: the address read, a
// value it cannot take left out with a word; the answers' download name
// with the hints counted; what the notebook says of a judgement and of a
// hint.
// Usage: node tutor_test.js WEB_DIR
'use strict';
const assert = require('assert');
const path = require('path');
const { leeMetas, leeDireccion, avisoDeMeta, nombreConPistas, dichoDelConsejo, dichoDeLaPista } =
    require(path.resolve(process.argv[2], 'tutor.js'));

const { comprueba, termina } = require('./comprueba.js');

const METAS = leeMetas('reducida\tforma escalonada reducida\nescalonada\tforma escalonada\n' +
                       'triangular\tceros bajo la diagonal\nidentidad\tmatriz identidad\n');
const ARCHIVOS = new Map([['matriz.txt', new Uint8Array()], ['a b.txt', new Uint8Array()]]);

comprueba('the goals as the program lists them', () => {
    assert.deepStrictEqual(METAS.map(m => m.nombre), ['reducida', 'escalonada', 'triangular', 'identidad']);
    assert.strictEqual(METAS[0].descripcion, 'forma escalonada reducida');
});

const DIRECCIONES = [
    ['', { meta: null, archivo: null, sistema: false }, []],
    ['#meta=reducida', { meta: 'reducida', archivo: null, sistema: false }, []],
    ['#meta=escalonada&archivo=matriz.txt', { meta: 'escalonada', archivo: 'matriz.txt', sistema: false }, []],
    ['#archivo=a%20b.txt&sistema=1&meta=identidad', { meta: 'identidad', archivo: 'a b.txt', sistema: true }, []],
    ['#meta=reducida&archivo=../secreto', { meta: 'reducida', archivo: null, sistema: false }, [/el archivo «..\/secreto», que no está/]],
    ['#sistema=si&otra=1', { meta: null, archivo: null, sistema: false }, [/«sistema=si»/]],
    ['#archivo=', { meta: null, archivo: null, sistema: false }, [/el archivo «»/]],
];
for (const [hash, esperado, avisos] of DIRECCIONES)
    comprueba('the address ' + JSON.stringify(hash), () => {
        const { avisos: dichos, ...hecho } = leeDireccion(hash, ARCHIVOS);
        assert.deepStrictEqual(hecho, esperado);
        assert.strictEqual(dichos.length, avisos.length, dichos.join(' | '));
        avisos.forEach((aviso, k) => assert.match(dichos[k], aviso));
    });

comprueba('a goal asked by a name none of them has, in a word', () => {
    for (const meta of [null, 'reducida', 'identidad'])
        assert.strictEqual(avisoDeMeta(meta, METAS), '', meta);
    for (const meta of ['Reducida', '', 'inversa'])
        assert.strictEqual(avisoDeMeta(meta, METAS), 'La dirección pide la meta «' + meta +
                           '», que no es ninguna de reducida, escalonada, triangular, identidad: sin meta.');
});

comprueba('the hints counted in the download name, the file itself untouched', () => {
    for (const [nombre, pistas, esperado] of [['respuestas.txt', 0, 'respuestas.txt'], ['respuestas.txt', 1, 'respuestas-1-pista.txt'],
                                              ['respuestas-matriz.txt', 3, 'respuestas-matriz-3-pistas.txt'],
                                              ['respuestas', 2, 'respuestas-2-pistas']])
        assert.strictEqual(nombreConPistas(nombre, pistas), esperado);
});

const consejo = campos => ({ pista: '', razon: '', inalcanzable: '', progreso: '', juicio: 'incorrecto', atajo: '',
                             notas: [], sistema: '', ...campos });
comprueba('a judgement in the grader\'s words', () => {
    const reducida = METAS[0];
    const casos = [
        [{ progreso: '2 de 3 columnas como pide la meta', notas: ['un pivote no es 1: el de la fila 3'] },
         'Meta reducida (forma escalonada reducida): 2 de 3 columnas como pide la meta. Aún falta: un pivote no es 1: el de la fila 3.', false],
        [{ juicio: 'correcto', progreso: '3 de 3 columnas como pide la meta' }, /^Meta alcanzada: forma escalonada reducida\. .*Descargar respuestas/, true],
        [{ progreso: '3 de 3 columnas como pide la meta', atajo: 'atajo: código 100 (en el paso 2)', notas: ['atajo: código 100 (en el paso 2)'] },
         /El corrector la dará por incorrecta: atajo: código 100 \(en el paso 2\)/, false],
        [{ inalcanzable: 'la matriz del ejercicio es singular: no puede llegar a la identidad' },
         'Meta reducida (forma escalonada reducida): la matriz del ejercicio es singular: no puede llegar a la identidad.', false],
    ];
    for (const [campos, texto, alcanzada] of casos) {
        const dicho = dichoDelConsejo(consejo(campos), reducida);
        if (typeof texto === 'string')
            assert.strictEqual(dicho.texto, texto);
        else
            assert.match(dicho.texto, texto);
        assert.strictEqual(dicho.alcanzada, alcanzada);
    }
});

comprueba('a hint with its reason, the goal it goes to said when none was chosen', () => {
    const paso = consejo({ pista: 'F₂ → F₂ − 3·F₁', razon: 'para anular la entrada (2,1) bajo el pivote' });
    assert.deepStrictEqual(dichoDeLaPista(paso, true),
                           { texto: 'Pista: F₂ → F₂ − 3·F₁, para anular la entrada (2,1) bajo el pivote.', operacion: 'F₂ → F₂ − 3·F₁', paso: true });
    assert.match(dichoDeLaPista(paso, false).texto, /^Pista \(sin meta elegida: hacia la forma escalonada reducida\): F₂/);
    const ninguno = dichoDeLaPista(consejo({ razon: 'la matriz ya cumple la meta' }), true);
    assert.deepStrictEqual(ninguno, { texto: 'Sin pista: la matriz ya cumple la meta.', paso: false });
});

termina('the tutor reads the address, names the download and words the judgements');
