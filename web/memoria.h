#pragma once

#include <cstdio>
#include <string>

// Files in memory, for a page that has no file system: the program reads
// its data file and a replay its answers from bytes, and a replay's output
// goes nowhere.

// A file that reads these bytes (its own copy, kept until it is closed),
// empty ones too; nullptr when none can be had.
std::FILE* leeBytes(std::string bytes);

// A file whose writes go nowhere.
std::FILE* escrituraPerdida();
