// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite inside the component layer's application on
// Windows. What it prints goes out at once: a program that ends abruptly
// leaves its output up to then, not an empty log.
#include "vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize(argc, argv);
    return RUN_ALL_TESTS();
}
