// Runs a GoogleTest suite inside the component layer's application, on Qt's
// offscreen platform unless another one is asked for.
#include "vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
