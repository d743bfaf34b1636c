// SPDX-License-Identifier: MIT
#pragma once

#include "rtl/Classes.h"

#include <memory>
#include <vector>

class TForm;

// The window system's side of the application; each half of the layer defines it.
struct TNativeApplication;

// The program's application object. It is `Application` while it exists,
// and main owns it, so that nothing of the window system is torn down after
// main has returned or from inside an exit that the window system calls.
// While it exists, it is the error display of every event handler.
class TApplication : public TComponent
{
public:
    TApplication();
    ~TApplication() override;

    // Starts the window system; argc must outlive the application. Without a
    // display to open, or once its display is lost, it ends the program with
    // status 1 and one line on standard error.
    void Initialize(int& argc, char** argv);

    // The desktop entry the program's windows belong to, without ".desktop";
    // desktops match the windows to their launcher by it.
    void SetDesktopFileName(const String& name);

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

    // Shows the main form and dispatches events until it is closed.
    void Run();

    // Dispatches the events that are waiting, then returns.
    void ProcessMessages();

    const String& Title() const { return Title_; }
    TForm* MainForm() const { return MainForm_; }

    // The error box, titled with the application's title.
    void ShowException(const Exception& error);

private:
    // What every window system's application does first and last: it
    // becomes `Application` and the error display, and gives both up.
    void Attach();
    void Detach();
    void AddForm(std::unique_ptr<TForm> form);

    std::unique_ptr<TNativeApplication> Native_;
    std::vector<std::unique_ptr<TForm>> Forms_;
    TForm* MainForm_ = nullptr;
    String Title_;
};

extern TApplication* Application;
