// SPDX-License-Identifier: MIT
// The application, alike on every window system.
#include "TApplication.h"

#include "ErrorText.h"
#include "Events.h"
#include "Native.h"
#include "TForm.h"
#include "rtl/Unicode.h"

#include <algorithm>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
}

// The forms go before the window system does.
TApplication::~TApplication()
{
    SetErrorDisplay(nullptr);
    MainForm_ = nullptr;
    Forms_.clear();
    Native_.reset();
    Application = nullptr;
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (Native_)
        return;
    Native_ = Native::OpenApplication(argc, argv);
    Title_ = TitleFromProgramFile(Native::ProgramFilePath());
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    Forms_.push_back(std::move(form));
    if (!MainForm_)
        MainForm_ = created;
    created->AfterConstruction();
}

void TApplication::Run()
{
    if (!Native_ || !MainForm_)
        return;
    MainForm_->Show();
    Native::RunEventLoop(*Native_, MainForm_->Native());
}

void TApplication::ProcessMessages()
{
    if (Native_)
        Native::ProcessMessages(*Native_);
}

void TApplication::ShowException(const Exception& error)
{
    Native::ShowErrorBox(MainForm_ ? &MainForm_->Native() : nullptr, Title_, ErrorBoxText(error));
}

String TitleFromProgramFile(const String& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    String name = path.substr(separator == String::npos ? 0 : separator + 1);
    name.resize(std::min(name.size(), name.find('.')));
    std::size_t second = 0;
    if (!name.empty())
        DecodeUtf8At(name, second);
    return name.substr(0, second) + Native::LowerCase(name.substr(second));
}
