#pragma once

#include "matrix/matr.h"


// For the reduction, which works on matrices whose every entry is in normal
// form (as printing leaves them): the same values and reports as XMasAlfaY,
// but entries stay in normal form, so adding zero to one is no work. When
// also every numerator and denominator is within ENT_MAX (todasDentro),
// additions of zero are skipped altogether; the result then tells whether
// the row's entries still are all within.
bool XMasAlfaYNormal(rac* X, rac alfa, const rac* Y, int n, bool todasDentro);

// Every entry in normal form: den > 0, lowest terms, zero as 0/1.
bool enFormaNormal(Matr A, int m, int n);

// Every numerator and denominator within ENT_MAX.
bool entradasDentro(Matr A, int m, int n);

// The integer road of the reduction (enteros.cpp): entries that are, or
// whose rows can be brought to, integers within ENT_MAX stay integers, over
// one common denominator and their row's factor. For each column, the one
// row that may hold a non-zero entry, or -1.
// Its arrays are scratch, from reservaTemporal: without them the reduction
// takes the road of fractions.
struct CaminoEntero {
    int comun = 1;
    int columnas = 0;
    int* factor = nullptr; // m
    int* unica = nullptr;  // n
    int* tocadas = nullptr; // n: room for a step's work
    int* antes = nullptr;   // n
};

// Every entry an integer within ENT_MAX: the common case, in one pass.
bool enterasDentro(Matr A, int m, int n);
// For entries in normal form and within ENT_MAX, all integers when enteras:
// false, with nothing done, unless each row times the least common multiple
// of its denominators is integers within ENT_MAX too, and the road's scratch
// can be had.
bool empiezaCaminoEntero(Matr A, int m, int n, bool enteras, CaminoEntero& camino);
// The road's scratch given back (nothing when it never started).
void dejaCaminoEntero(CaminoEntero& camino);
// Rows i and r of the matrix have just been swapped.
void intercambiaEnCamino(CaminoEntero& camino, int i, int r);
// The pivot step at (i, j): -1 when done on the road, which then goes on
// over the pivot. Otherwise every entry is back in normal form, the pivot
// row scaled, and the value is the row from which the step is left to the
// row operations (m: none).
int pasoEntero(int i, int j, Matr A, int m, int n, CaminoEntero& camino);
// Every entry back in normal form, at the end of the road.
void aRacionales(Matr A, int m, int n, const CaminoEntero& camino);
