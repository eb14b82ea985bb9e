// What the page's browser tests share: the browser, its downloads and axe.
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const pausa = ms => new Promise(r => setTimeout(r, ms));

function chromium() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// Headless Chromium, its profile in a new folder under trabajo.
async function abreNavegador(puppeteer, trabajo, ejecutable = chromium()) {
    const argumentos = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                        '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0)
        argumentos.push('--no-sandbox'); // Chromium will not start as root without it
    return puppeteer.launch({ executablePath: ejecutable, headless: 'new', args: argumentos,
                              userDataDir: fs.mkdtempSync(path.join(trabajo, 'perfil-')) });
}

// What a button of page p downloads into carpeta (cdp: p's session, told to
// save downloads there by id), once the browser has written all of it; the
// page must name it so. Chromium drops now and then a download that follows
// another closely, whoever clicks: the button is pressed again then.
async function descarga(p, cdp, carpeta, boton, nombre) {
    const empezadas = [], terminadas = new Map();
    const empieza = e => empezadas.push(e);
    const avanza = e => { if (e.state !== 'inProgress') terminadas.set(e.guid, e.state); };
    cdp.on('Browser.downloadWillBegin', empieza);
    cdp.on('Browser.downloadProgress', avanza);
    try {
        for (let intento = 0; intento < 3 && empezadas.length === 0; ++intento) {
            await p.click(boton);
            for (let k = 0; k < 60 && empezadas.length === 0; ++k)
                await pausa(25);
        }
        assert.ok(empezadas.length > 0, 'no download of ' + nombre);
        const { guid, suggestedFilename } = empezadas[0];
        assert.strictEqual(suggestedFilename, nombre, 'the download\'s name');
        for (let k = 0; k < 400 && !terminadas.has(guid); ++k)
            await pausa(25);
        assert.strictEqual(terminadas.get(guid), 'completed', 'the download of ' + nombre);
        return fs.readFileSync(path.join(carpeta, guid));
    } finally {
        cdp.off('Browser.downloadWillBegin', empieza);
        cdp.off('Browser.downloadProgress', avanza);
    }
}

// No violation of axe-core's rules in the page as it is now.
async function sinViolaciones(p, momento) {
    await p.evaluate(axe);
    const { violations } = await p.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], preload: false }));
    const informe = violations.map(v => v.id + ' (' + v.help + '): ' + v.nodes.map(n => n.target.join(' ')).join(', '));
    assert.deepStrictEqual(informe, [], 'axe finds violations ' + momento);
}

module.exports = { abreNavegador, chromium, descarga, sinViolaciones, pausa };
