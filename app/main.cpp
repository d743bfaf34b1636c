// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"
#include "vcl/TApplication.h"

#include <cstdio>
#include <exception>

// Starts the application layer, creates the main form and runs it; a standard exception from any
// step is printed to stderr and gives exit status 1.
int main(int argc, char* argv[])
{
    try {
        TApplication application;
        Application->Initialize(argc, argv);
        Application->SetMainFormOnTaskbar(true);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "recognizer", error.what());
        return 1;
    }
    return 0;
}
