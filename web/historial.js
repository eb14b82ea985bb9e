// The panel of the matrix as it stands and the history of the session's
// steps, both from what the program's dialogue tells (sesion.js), never
// from the transcript. Each step keeps the lines of answers that reach it,
// so that "Volver aquí" can start the session again with them; the steps
// after it stay, greyed, for "Rehacer", until a new step replaces them.
// Drawn when the page asks (dibuja): a replay of a hundred steps draws once.
(function (raiz) {
    'use strict';

    const { tabla, cambiadas, elemento } = raiz.opfilas.matriz;
    // Entries made and laid out in one frame: a few milliseconds each way.
    const POR_TROZO = 50;

    class Historial {
        // panel, seccion, lista: where the matrix and the steps go. al.lineas():
        // the lines of answers of the session; al.vuelve(lineas, futuros):
        // start it again with these lines, these steps kept for "Rehacer".
        constructor(panel, seccion, lista, al) {
            this.panel = panel;
            this.seccion = seccion;
            this.lista = lista;
            this.al = al;
            this.empieza();
        }

        // A session from the start. vuelta: { futuros, corte }, the steps
        // kept for "Rehacer" while the first corte lines are typed again.
        empieza(vuelta = null) {
            this.inicial = null;
            this.pasos = [];
            this.pedido = null;
            this.futuros = vuelta && vuelta.futuros && vuelta.futuros.pasos.length > 0 ? vuelta.futuros : null;
            this.corte = vuelta ? vuelta.corte : 0;
            this.porDibujar = { lista: false, panel: false };
            this.alDibujarla = [];
            this.panel.textContent = '';
            this.panel.hidden = true;
            this.seccion.hidden = !this.futuros;
            this.dibujaLista();
        }

        dibuja() {
            if (this.porDibujar.lista)
                this.dibujaLista();
            if (this.porDibujar.panel)
                this.muestraActual();
            this.porDibujar = { lista: false, panel: false };
        }

        suceso(s) {
            if (s.tipo === 'inicio') {
                this.inicial = { m: s.m, n: s.n, entradas: s.entradas, origen: s.origen, archivo: s.archivo };
                this.seccion.hidden = false;
                this.porDibujar.panel = true;
            } else if (s.tipo === 'pide') {
                this.pedido = s;
            } else if (s.tipo === 'termina' && this.pedido) {
                const antes = this.actual();
                const paso = { texto: s.texto, efecto: s.efecto, codigo: this.pedido.codigo, lineas: this.pedido.lineas, m: s.m, n: s.n,
                               entradas: s.entradas, cambiadas: cambiadas(antes.entradas, s.entradas, s.n) };
                this.pedido = null;
                this.pasos.push(paso);
                if (this.futuros && paso.lineas > this.corte)
                    this.futuros = null; // a new step: the ones undone are gone
                this.porDibujar = { lista: true, panel: true };
            } else if (s.tipo === 'fin' && this.pedido && (s.como === 'desbordamiento' || s.como === 'sinMemoria')) {
                this.pasos.push({ texto: this.pedido.texto + (s.como === 'desbordamiento' ? ': desbordamiento' : ': sin memoria'),
                                  cortado: true });
                this.pedido = null;
                this.porDibujar.lista = true;
            }
        }

        // How many lines of answers reach the last step carried out (0: none).
        lineasDelUltimoPaso() {
            const hecho = this.pasos.filter(p => !p.cortado).pop();
            return hecho ? hecho.lineas : 0;
        }

        // The matrix after the last step carried out, or the first.
        actual() {
            for (let k = this.pasos.length - 1; k >= 0; --k)
                if (!this.pasos[k].cortado)
                    return this.pasos[k];
            return this.inicial;
        }

        tituloDe(paso) {
            if (paso === this.inicial)
                return 'Matriz inicial' + (paso.origen === 'archivo' && paso.archivo ? ' (' + paso.archivo + ')' : '');
            return 'Tras ' + paso.texto;
        }

        muestraActual() {
            const actual = this.actual();
            this.panel.textContent = '';
            const desliza = elemento('p', 'desliza', 'Más ancha que la pantalla: deslice la matriz de lado para ver sus ' +
                                                     actual.n + ' columnas →');
            this.panel.append(desliza, tabla(actual, this.tituloDe(actual), actual.cambiadas));
            this.panel.hidden = false;
            // Measured once laid out: asking now would lay the page out twice.
            this.medidor = this.medidor || new ResizeObserver(() => this.marcaDesborde());
            this.medidor.disconnect();
            this.medidor.observe(this.panel);
            const t = this.panel.querySelector('table');
            if (t)
                this.medidor.observe(t);
        }

        // A panel narrower than its matrix says so (a phone shows no scroll bar).
        marcaDesborde() {
            const tabla = this.panel.querySelector('table');
            const desborda = Boolean(tabla) && tabla.getBoundingClientRect().width > this.panel.clientWidth + 1;
            this.panel.classList.toggle('desborda', desborda);
        }

        // The active steps, then those kept for "Rehacer", greyed. Steps
        // only added since the last drawing are only appended.
        dibujaLista() {
            const anadidos = !this.futuros && !this.conFuturos && this.dibujados <= this.pasos.length;
            if (!anadidos) {
                cancelAnimationFrame(this.trozo);
                this.lista.textContent = '';
                this.dibujados = 0;
                this.porAnadir = [];
            }
            for (let k = this.dibujados; k < this.pasos.length; ++k)
                this.porAnadir.push([this.pasos[k], k, false]);
            this.dibujados = this.pasos.length;
            this.conFuturos = Boolean(this.futuros);
            if (this.futuros)
                this.futuros.pasos.forEach((paso, k) => this.porAnadir.push([paso, this.pasos.length + k, true]));
            this.anadeUnTrozo();
        }

        // A thousand steps at once (the end of a replay) are drawn a slice a
        // frame, each laid out before the next: no task of the page grows
        // with the session.
        anadeUnTrozo() {
            cancelAnimationFrame(this.trozo);
            const trozo = document.createDocumentFragment();
            for (const entrada of this.porAnadir.splice(0, POR_TROZO))
                trozo.append(this.entrada(...entrada));
            this.lista.append(trozo);
            if (this.porAnadir.length > 0) {
                this.trozo = requestAnimationFrame(() => this.anadeUnTrozo());
                return;
            }
            const avisar = this.alDibujarla;
            this.alDibujarla = [];
            avisar.forEach(f => f());
        }

        get dibujada() {
            return this.porAnadir.length === 0;
        }

        // f() once every step is in the list; what a new session drops, it is
        // not told.
        cuandoDibujada(f) {
            this.alDibujarla.push(f);
        }

        // Numbered by hand: a list's own markers stand outside the entry,
        // where an entry laid out only when scrolled to does not paint.
        entrada(paso, k, futuro) {
            const li = elemento('li', futuro ? 'futuro' : '');
            const numero = elemento('span', 'numero', (k + 1) + '.');
            numero.setAttribute('aria-hidden', 'true');
            li.append(numero);
            if (futuro)
                li.setAttribute('aria-disabled', 'true');
            if (paso.cortado) {
                li.append(elemento('span', 'cortado', paso.texto));
                return li;
            }
            const detalles = elemento('details');
            detalles.append(elemento('summary', '', paso.texto));
            // Drawn when first opened: a long session need not draw every matrix.
            detalles.addEventListener('toggle', () => {
                li.classList.toggle('abierta', detalles.open);
                if (detalles.open && detalles.children.length === 1)
                    detalles.append(tabla(paso, 'Tras ' + paso.texto, paso.cambiadas));
            });
            const boton = elemento('button', futuro ? 'rehacer' : 'volver', futuro ? 'Rehacer' : 'Volver aquí');
            boton.type = 'button';
            boton.append(elemento('span', 'oculta', ' (paso ' + (k + 1) + ')'));
            boton.addEventListener('click', () => (futuro ? this.rehace(k - this.pasos.length) : this.vuelve(k)));
            li.append(detalles, boton);
            return li;
        }

        // Back to the k-th step: the steps after it, and those kept, kept.
        vuelve(k) {
            const lineas = this.futuros ? this.futuros.lineas : this.al.lineas();
            const futuros = { lineas: lineas.slice(), pasos: this.pasos.slice(k + 1).concat(this.futuros ? this.futuros.pasos : []) };
            this.al.vuelve(lineas.slice(0, this.pasos[k].lineas), futuros);
        }

        // Forward to the k-th step kept: those after it still kept.
        rehace(k) {
            const { lineas, pasos } = this.futuros;
            this.al.vuelve(lineas.slice(0, pasos[k].lineas), { lineas, pasos: pasos.slice(k + 1) });
        }

        // The steps kept for "Rehacer", as the browser can store them.
        guardables() {
            if (!this.futuros)
                return null;
            const pasos = this.futuros.pasos.map(p => Object.assign({}, p, { entradas: p.entradas && Array.from(p.entradas) }));
            return { lineas: this.futuros.lineas, pasos };
        }
    }

    (raiz.opfilas = raiz.opfilas || {}).Historial = Historial;
})(self);
