#pragma once

// Largest magnitude a tested product, a least common multiple or a parsed
// integer may have. 0 until the program entry sets it to entMax() - 1.
extern int ENT_MAX;

int entMax();
int entMax1(int inicio);

// The ok flag is set to 1 on success, 0 when the result would exceed ENT_MAX.
int prodEnt(int a, int b, int& ok);
int mcd(int a, int b);
int mcm(int a, int b, int& ok);
