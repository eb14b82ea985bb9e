/*
 * Maps each goal to its short name and its Spanish description, and a name back to its goal.
 * nombreDeMeta holds the spellings; the lookup and the list both read them from there.
 */
#include "metas/meta.h"

std::optional<Meta> metaDeNombre(std::string_view nombre)
{
    // The comparison is exact, case included; an unknown name gives nullopt.
    for (Meta meta : METAS)
        if (nombre == nombreDeMeta(meta))
            return meta;
    return std::nullopt;
}

const char* nombreDeMeta(Meta meta)
{
    switch (meta) {
    case Meta::reducida:
        return "reducida";
    case Meta::escalonada:
        return "escalonada";
    case Meta::triangular:
        return "triangular";
    case Meta::identidad:
        return "identidad";
    }
    return "";
}

const char* descripcionDeMeta(Meta meta)
{
    switch (meta) {
    case Meta::reducida:
        return "forma escalonada reducida";
    case Meta::escalonada:
        return "forma escalonada";
    case Meta::triangular:
        return "ceros bajo la diagonal";
    case Meta::identidad:
        return "matriz identidad";
    }
    return "";
}

std::string listaDeMetas()
{
    // The first name is made a std::string because two char pointers cannot be joined with +.
    return std::string(nombreDeMeta(Meta::reducida)) + ", " + nombreDeMeta(Meta::escalonada) + ", " +
           nombreDeMeta(Meta::triangular) + " o " + nombreDeMeta(Meta::identidad);
}

std::string entreComillas(const std::string& texto) { return "«" + texto + "»"; }
