// SPDX-License-Identifier: MIT
// The application's bookkeeping, alike on every window system.
#include "TApplication.h"

#include "Events.h"
#include "Native.h"
#include "TForm.h"

TApplication* Application = nullptr;

void TApplication::Attach()
{
    Application = this;
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
}

void TApplication::Detach()
{
    SetErrorDisplay(nullptr);
    MainForm_ = nullptr;
    Forms_.clear();
    Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    Forms_.push_back(std::move(form));
    if (!MainForm_)
        MainForm_ = created;
    created->AfterConstruction();
}

void TApplication::ShowException(const Exception& error)
{
    ShowErrorBox(MainForm_, Title_, error);
}
