#pragma once

#include <string>

// What one instance of the page's program is asked to do (Module.encargo):
// the session typed in the page, or a replay in memory of answers given
// whole, whose end makes a worked solution or a grading, or an answers
// file read as the commands read it. Each replay is a
// run of its own, since a run ends with its process; the page passes what
// one run hands back (Module.entrega) to the next.

enum class Encargo { sesion, solucion, ejercicio, menu, corrige, tabla, respuestas, metas, referencia, consejo, clase };

Encargo encargoPedido();

// The bytes the page gave under that name (empty when none).
std::string datoDelEncargo(const char* clave);

// Bytes for the page, under that name.
void entrega(const char* clave, const std::string& bytes);

// Any task but the session. A replay ends the run itself, at its end; a
// task without one returns the run's status.
int cumpleEncargo(Encargo encargo);
