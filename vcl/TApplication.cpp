// SPDX-License-Identifier: MIT
// The application, alike on every window system.
#include "vcl/TApplication.h"

#include "contract/Native.h"
#include "internal/ErrorText.h"
#include "internal/Events.h"
#include "internal/NativeAccess.h"
#include "internal/ProgramTitle.h"
#include "vcl/TForm.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
}

// The forms go before the window system does. Forms left to the host's loop
// live on with it, and so does the window system under them: they end with
// the page. Their errors are shown with the program file's title, which is
// the application's.
TApplication::~TApplication()
{
    SetErrorDisplay(nullptr);
    MainForm_ = nullptr;
    if (LeftToTheHost_) {
        struct TLeftToTheHost {
            TNativeHandle<TNativeApplication> Native;
            std::vector<std::unique_ptr<TForm>> Forms;
        };
        new TLeftToTheHost{std::move(Native_), std::move(Forms_)};
    }
    Forms_.clear();
    Native_.reset();
    Application = nullptr;
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (Native_)
        return;
    Native_ = Native::OpenApplication(argc, argv);
}

const String& TApplication::Title() const
{
    if (!Titled_) {
        Title_ = TitleFromProgramFile(Native::ProgramFilePath());
        Titled_ = true;
    }
    return Title_;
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
    LeftToTheHost_ = !Native::RunEventLoop(*Native_, TNativeAccess::Of(*MainForm_));
}

void TApplication::ProcessMessages()
{
    if (Native_)
        Native::ProcessMessages(*Native_);
}

void TApplication::ShowException(const Exception& error)
{
    Native::ShowErrorBox(MainForm_ ? &TNativeAccess::Of(*MainForm_) : nullptr, Title(), ErrorBoxText(error));
}
