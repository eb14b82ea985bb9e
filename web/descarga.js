// Bytes saved as a file by the browser, under a name and a type.
(function (raiz) {
    'use strict';

    function descarga(bytes, nombre, tipo) {
        const enlace = document.createElement('a');
        enlace.href = URL.createObjectURL(new Blob([bytes], { type: tipo }));
        enlace.download = nombre;
        document.body.append(enlace);
        enlace.click();
        enlace.remove();
        // Some browsers read the blob after click() returns.
        setTimeout(() => URL.revokeObjectURL(enlace.href), 10000);
    }

    (raiz.opfilas = raiz.opfilas || {}).descarga = descarga;
})(self);
