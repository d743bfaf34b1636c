// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite inside the component layer's application on Windows.
#include "vcl/TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize(argc, argv);
    return RUN_ALL_TESTS();
}
