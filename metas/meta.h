#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What an exercise asks its matrix to become, told by name on the command
// lines, in a class's key and in the page: its reduced row-echelon form, a
// row-echelon form, zeros below the diagonal (as for a determinant), or the
// identity.
enum class Meta { reducida, escalonada, triangular, identidad };

inline constexpr std::array<Meta, 4> METAS{Meta::reducida, Meta::escalonada, Meta::triangular, Meta::identidad};

std::optional<Meta> metaDeNombre(std::string_view nombre);
const char* nombreDeMeta(Meta meta);

// What the goal asks, in a few words: "forma escalonada reducida".
const char* descripcionDeMeta(Meta meta);

// "reducida, escalonada, triangular o identidad"
std::string listaDeMetas();

// A name as the messages quote it: «name».
std::string entreComillas(const std::string& texto);
