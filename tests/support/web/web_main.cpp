// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite inside the component layer's application, in a
// page. The runtime stays, as the program's does: the page's own tasks that
// the suite left behind (a closed dialog's event) still find the layer alive.
// The page learns how the suite ended from window.testStatus.
#include "vcl/TApplication.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize(argc, argv);
    const int status = RUN_ALL_TESTS();
    emscripten::val::global("window").set("testStatus", status);
    return status;
}
