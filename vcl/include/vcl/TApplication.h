// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/NativeHandle.h"
#include "vcl/rtl/Classes.h"

#include <memory>
#include <vector>

class TForm;

// The program's application object. It is `Application` while it exists,
// and main owns it, so that nothing of the window system is torn down after
// main has returned or from inside an exit that the window system calls.
// While it exists, it is the error display of every event handler.
class TApplication : public TComponent
{
public:
    TApplication();
    ~TApplication() override;

    // Starts the window system with the program's arguments. Where it cannot
    // be started, or later goes away, the program ends with status 1 and one
    // line on standard error that says why.
    void Initialize(int& argc, char** argv);

    // Every top-level window has its own taskbar entry here, the main form's
    // included, so there is nothing to switch.
    void SetMainFormOnTaskbar(bool /*value*/) {}

    // Creates a form, stores it in its variable and runs its creation event.
    // The first form created becomes the main form.
    template <class TFormClass> void CreateForm(TFormClass*& reference)
    {
        auto form = std::make_unique<TFormClass>(this);
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main form and dispatches events until it is closed. Where the
    // event loop is the host's (a web page), it returns at once and leaves the
    // forms to the host, whose loop goes on after main.
    void Run();

    // Dispatches the events that are waiting, then returns.
    void ProcessMessages();

    // The program file's name, as the title rule makes it.
    const String& Title() const;
    TForm* MainForm() const { return MainForm_; }

    // The error box, titled with the application's title.
    void ShowException(const Exception& error);

private:
    void AddForm(std::unique_ptr<TForm> form);

    TNativeHandle<TNativeApplication> Native_;
    std::vector<std::unique_ptr<TForm>> Forms_;
    TForm* MainForm_ = nullptr;
    mutable String Title_; // made when first asked for
    mutable bool Titled_ = false;
    bool LeftToTheHost_ = false;
};

extern TApplication* Application;
