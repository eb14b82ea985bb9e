// The chain for printing (and the browser's PDF): the worked solution's own
// page, as opfilas-solucion --formato html writes it, placed in the
// #impresion section. In a shadow root of its own, with its style as a
// sheet there: the page's policy allows no inline style, and neither page's
// rules may reach the other's matrices.
(function (raiz) {
    'use strict';

    // Its style apart: a style element parsed here would be refused by the policy.
    const ESTILO = /<style>([\s\S]*?)<\/style>/g;

    // bytes: the worked solution in HTML; null for nothing to print.
    function muestra(bytes) {
        const destino = document.getElementById('impresion');
        const sombra = destino.shadowRoot || destino.attachShadow({ mode: 'open' });
        if (!bytes) {
            sombra.replaceChildren();
            return;
        }
        const texto = new TextDecoder().decode(bytes);
        const documento = new DOMParser().parseFromString(texto.replace(ESTILO, ''), 'text/html');
        const contenido = documento.querySelector('main');
        sombra.replaceChildren(...(contenido ? [...contenido.childNodes].map(n => document.importNode(n, true)) : []));
        const hoja = new CSSStyleSheet();
        hoja.replaceSync([...texto.matchAll(ESTILO)].map(m => m[1]).join('\n'));
        sombra.adoptedStyleSheets = [hoja];
    }

    (raiz.opfilas = raiz.opfilas || {}).impresion = { muestra };
})(self);
