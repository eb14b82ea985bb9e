#pragma once

// A dimension token of the data file read as atoi reads it (leading blanks,
// a sign, the leading digits; 2.5 is 2, abc is 0), but a value beyond int is
// 0 instead of undefined.
int dimensionDeTexto(const char* texto);
