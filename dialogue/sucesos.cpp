/*
 * Keeps the one current listener, null until fijaOyente sets it.
 */
#include "dialogue/sucesos.h"

namespace {
Oyente* actual = nullptr;
}

void fijaOyente(Oyente* nuevo) { actual = nuevo; }

Oyente* oyente() { return actual; }
