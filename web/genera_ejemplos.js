// Writes the script that gives the page its example data files: each
// file's name and bytes (as text; they are ASCII).
// Usage: node genera_ejemplos.js OUTPUT FILE...
const fs = require('fs');
const path = require('path');
const ejemplos = {};
for (const archivo of process.argv.slice(3))
    ejemplos[path.basename(archivo)] = fs.readFileSync(archivo, 'latin1');
fs.writeFileSync(process.argv[2], '// Made from examples/ by genera_ejemplos.js.\n(self.opfilas = self.opfilas || {}).ejemplos = ' +
                 JSON.stringify(ejemplos, null, 1) + ';\n');
