#pragma once

// One matrix entry: num/den, both signed 32-bit.
// Normal form (what revRac makes): den > 0, lowest terms, zero as 0/1.
// Entries are not kept in normal form between operations: sums come back
// unreduced, parsed values as written; the matrix printer normalises.
struct rac {
    int num;
    int den;
};

void revRac(rac& r);
rac prodRac(rac a, rac b);
rac sumaRac(rac a, rac b);
rac menos(rac r);
rac inverso(rac r);
void escrRac(const rac& r);

// The characters escrRac prints for r, written at texto (room for 23 is
// enough); their number.
int textoRac(const rac& r, char* texto);
