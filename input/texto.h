#pragma once

#include "rational/rac.h"

// The one grammar of numbers: leading spaces (byte 32), an optional sign,
// digits, for a rational optionally '/' and digits, then trailing blanks.
// Every digit string is at most ENT_MAX. Nothing here prints.

// Index of the first c in s (8-bit compare), -1 if none; never the terminator.
int posCharCad(char c, const char* s);

// Cuts the trailing blanks of s in place: bytes 1-32 and 128-255.
void quitaCL_E(char* s);

// An unsigned digit string not above ENT_MAX. cad_ent and cad_rac read
// their digit strings by the same rules, as views of their text rather than
// through copies for this routine: a text of any length needs no buffer.
int cadSS_int(const char* s, int& ok);
int cad_ent(const char* s, int& ok);

// The fraction as written (6/8 stays 6/8); 0/1 with ok 0 when refused.
rac cad_rac(const char* s, int& ok);
