// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite under Wine. What it prints goes out at once: a
// program that ends abruptly leaves its output up to then, not an empty log.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
