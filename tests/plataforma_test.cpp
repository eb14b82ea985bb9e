#include "services/plataforma.h"

#include <gtest/gtest.h>

#include <string>

TEST(ConsolaPropia, OnlyAWindowOfItsOwnWithBothStreamsOnIt)
{
    const struct {
        const char* que;
        Consola consola;
        bool espera;
    } casos[] = {
        {"opened from the Explorer", {true, true, 1}, true},
        {"shared with cmd or PowerShell", {true, true, 2}, false},
        {"shared with a shell and a pipe's other end", {true, true, 3}, false},
        {"input from a file", {false, true, 1}, false},
        {"output to a file", {true, false, 1}, false},
        {"both redirected", {false, false, 1}, false},
        {"no console at all", {false, false, 0}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(esConsolaPropia(c.consola), c.espera) << c.que;
}
