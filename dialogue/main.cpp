#include "dialogue/sesion.h"

int main() { return sesion(); }
