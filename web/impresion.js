// The chain for printing (and the browser's PDF): the worked solution's own
// page, as opfilas-solucion --formato html writes it, placed in the
// #impresion section. Its style comes as a sheet kept to that section: the
// page's policy allows no inline style, and the rules must not reach the
// notebook.
(function (raiz) {
    'use strict';

    let hojaPuesta = null;

    function ponEstilo(css) {
        const hoja = new CSSStyleSheet();
        hoja.replaceSync('@scope (#impresion) {\n' + css + '\n}');
        document.adoptedStyleSheets = [...document.adoptedStyleSheets.filter(h => h !== hojaPuesta), hoja];
        hojaPuesta = hoja;
    }

    // Its style apart: a style element parsed here would be refused by the policy.
    const ESTILO = /<style>([\s\S]*?)<\/style>/g;

    // bytes: the worked solution in HTML.
    function muestra(bytes) {
        const texto = new TextDecoder().decode(bytes);
        const documento = new DOMParser().parseFromString(texto.replace(ESTILO, ''), 'text/html');
        const destino = document.getElementById('impresion');
        const contenido = documento.querySelector('main');
        destino.replaceChildren(...(contenido ? [...contenido.childNodes].map(n => document.importNode(n, true)) : []));
        ponEstilo([...texto.matchAll(ESTILO)].map(m => m[1]).join('\n'));
    }

    (raiz.opfilas = raiz.opfilas || {}).impresion = { muestra };
})(self);
