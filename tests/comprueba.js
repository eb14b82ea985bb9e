// What the page's JavaScript tests under Node share: named checks that go
// on after a failure, and an end that fails the test if any did.
'use strict';

let fallos = 0;

function comprueba(descripcion, f) {
    try {
        f();
    } catch (error) {
        falla(descripcion + '\n' + error.message);
    }
}

function falla(mensaje) {
    ++fallos;
    console.log('FAILED: ' + mensaje);
}

// Exits with 1 after a failure; else prints what was shown.
function termina(logrado) {
    if (fallos > 0)
        process.exit(1);
    console.log(logrado);
}

module.exports = { comprueba, falla, termina };
