#include "rational/entero.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // As the program does first: every product and parse reads the limit.
    fijaEntMax();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
