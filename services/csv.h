#pragma once

#include <string>
#include <string_view>

// CSV, written once for every file a spreadsheet or a platform opens: as
// RFC 4180 has it (CRLF after each record, a field quoted when it holds the
// separator, a quote or a line break, its quotes doubled), with another
// separator where a spreadsheet's locale wants one.
struct EscritorCsv {
    char separador = ',';
    // A text that a spreadsheet would take for a formula (=, +, -, @ first)
    // led by an apostrophe: such a text may come from anyone.
    bool protegeFormulas = false;
    std::string texto = {}; // what was written, a byte-order mark first if wanted

    // A field as it is: a name of the format, a number.
    void campo(std::string_view valor);
    // A field that anyone may have written.
    void textoLibre(std::string_view valor);
    void finDeRegistro();

    bool primero = true; // no field yet in this record
    // Every field in quotes, as a sheet written back keeps a field it had so.
    bool entrecomillaTodo = false;
};
