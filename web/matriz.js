// A matrix for the screen and for a screen reader: a table, its rows headed
// F₁ … Fₘ, each entry said as the program writes it ("-1/2") and shown as
// a fraction, the rows that the last step changed marked.
(function (raiz) {
    'use strict';

    const subindice = k => String(k).replace(/\d/g, d => '₀₁₂₃₄₅₆₇₈₉'[d]);

    function elemento(etiqueta, clase, texto) {
        const e = document.createElement(etiqueta);
        if (clase)
            e.className = clase;
        if (texto !== undefined)
            e.textContent = texto;
        return e;
    }

    // The entries are num, den in turn, in normal form (den > 0, lowest
    // terms). Said by a label: a hidden text in each of 400 cells would
    // double the time the table takes to lay out.
    function celda(num, den) {
        const td = elemento('td');
        td.setAttribute('aria-label', den === 1 ? String(num) : num + '/' + den);
        const vista = elemento('span');
        vista.setAttribute('aria-hidden', 'true');
        if (num < 0)
            vista.append('−');
        if (den === 1) {
            vista.append(String(Math.abs(num)));
        } else {
            const fraccion = elemento('span', 'fr');
            fraccion.append(elemento('span', '', String(Math.abs(num))), elemento('span', '', String(den)));
            vista.append(fraccion);
        }
        td.append(vista);
        return td;
    }

    // The rows (from 0) where two matrices of the same shape differ.
    function cambiadas(antes, despues, n) {
        const filas = [];
        if (!antes || !despues || antes.length !== despues.length)
            return filas;
        for (let i = 0; 2 * i * n < despues.length; ++i)
            for (let k = 2 * i * n; k < 2 * (i + 1) * n; ++k)
                if (antes[k] !== despues[k]) {
                    filas.push(i);
                    break;
                }
        return filas;
    }

    // A table named by this title, shown above it (a caption would widen a
    // narrow matrix); a matrix too large to show, only its size.
    function tabla({ m, n, entradas }, titulo, marcadas = []) {
        if (!entradas) {
            const p = elemento('p', 'grande', titulo + ': ' + m + ' × ' + n + ', demasiado grande para mostrarla ' +
                                               'aquí (más de 20 × 20); está en la transcripción.');
            return p;
        }
        const t = elemento('table', 'matriz');
        t.setAttribute('aria-label', titulo);
        const visto = elemento('p', 'titulo', titulo);
        visto.setAttribute('aria-hidden', 'true');
        const cabecera = elemento('tr');
        cabecera.append(elemento('td'));
        for (let j = 1; j <= n; ++j) {
            const th = elemento('th');
            th.scope = 'col';
            th.append(elemento('span', 'oculta', 'columna ' + j));
            cabecera.append(th);
        }
        const cuerpo = elemento('tbody');
        for (let i = 0; i < m; ++i) {
            const fila = elemento('tr');
            const th = elemento('th');
            th.scope = 'row';
            const marcada = marcadas.includes(i);
            if (marcada) {
                fila.className = 'cambiada';
                const marca = elemento('span', 'marca', '▸');
                marca.setAttribute('aria-hidden', 'true');
                th.append(marca);
            }
            th.append('F' + subindice(i + 1));
            if (marcada)
                th.append(elemento('span', 'oculta', ' (cambiada)'));
            fila.append(th);
            for (let j = 0; j < n; ++j)
                fila.append(celda(entradas[2 * (i * n + j)], entradas[2 * (i * n + j) + 1]));
            cuerpo.append(fila);
        }
        t.append(elemento('thead'), cuerpo);
        t.tHead.append(cabecera);
        const juntos = elemento('div', 'conTitulo');
        juntos.append(visto, t);
        return juntos;
    }

    (raiz.opfilas = raiz.opfilas || {}).matriz = { tabla, cambiadas, subindice, elemento };
})(self);
