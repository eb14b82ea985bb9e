#pragma once

#include "runner/registro.h"

#include <optional>
#include <string>
#include <string_view>

namespace corrector {

// What an exercise asks its matrix to become, told by name on the command
// line: its reduced row-echelon form, a row-echelon form, zeros below the
// diagonal (as for a determinant), or the identity.
enum class Meta { reducida, escalonada, triangular, identidad };

std::optional<Meta> metaDeNombre(std::string_view nombre);
const char* nombreDeMeta(Meta meta);

// "reducida, escalonada, triangular o identidad"
std::string listaDeMetas();

// A name as the messages quote it: «name».
std::string entreComillas(const std::string& texto);

// What keeps the matrix from the goal, in words ("no es escalonada: la fila 2
// es nula y la 3 no"); empty when it meets it. Only the goal reducida reads
// reducida, the exercise's own reduced form: that form is unique, so it is
// the one matrix that meets the goal.
std::string faltaParaMeta(Meta meta, const Matriz& a, const Matriz* reducida);

// How many columns, from the left, are already as the goal needs them.
int columnasLogradas(Meta meta, const Matriz& a, const Matriz* reducida);

} // namespace corrector
