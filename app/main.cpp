#include "ui/Unit1.h"
#include "vcl/TApplication.h"

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->SetMainFormOnTaskbar(true);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
