// The worked solution's pages in headless Chromium at a phone's width and a
// desktop's: the page never wider than the screen (a wide matrix scrolls in
// its own box), nothing asked of the network, a screenshot of each left in
// WORK_DIR to look at.
// Usage: node solucion_html.js WORK_DIR PAGE.html...
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [trabajo, ...paginas] = process.argv.slice(2).map(p => path.resolve(p));

function chromium() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

(async () => {
    const argumentos = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
    if (process.getuid && process.getuid() === 0)
        argumentos.push('--no-sandbox'); // Chromium will not start as root without it
    const navegador = await puppeteer.launch({ executablePath: chromium(), headless: 'new', args: argumentos,
                                               userDataDir: fs.mkdtempSync(path.join(trabajo, 'perfil-')) });
    let fallos = 0;
    for (const pagina of paginas) {
        for (const [ancho, alto] of [[390, 844], [1280, 800]]) {
            const p = await navegador.newPage();
            const pedidos = [];
            p.on('request', r => { if (r.url() !== 'file://' + pagina) pedidos.push(r.url()); });
            try {
                await p.setViewport({ width: ancho, height: alto });
                await p.goto('file://' + pagina);
                const medida = await p.evaluate(() => ({
                    pagina: document.documentElement.scrollWidth, ventana: window.innerWidth,
                    cajas: [...document.querySelectorAll('.caja')].filter(c => c.getBoundingClientRect().right > window.innerWidth + 0.5).length,
                }));
                assert.ok(medida.pagina <= medida.ventana, `the page is ${medida.pagina} px wide in ${medida.ventana}`);
                assert.strictEqual(medida.cajas, 0, 'a matrix box reaches past the screen');
                assert.deepStrictEqual(pedidos, [], 'requests');
                const nombre = path.basename(path.dirname(pagina)) + '-' + ancho + '.png';
                await p.screenshot({ path: path.join(trabajo, nombre), fullPage: true });
            } catch (e) {
                console.log(`${pagina} at ${ancho} px: ${e.message}`);
                ++fallos;
            } finally {
                await p.close();
            }
        }
    }
    await navegador.close();
    if (fallos === 0)
        console.log('every page fits the screen at 390 and 1280 px');
    process.exit(fallos === 0 ? 0 : 1);
})().catch(e => { console.error(e); process.exit(1); });
