// SPDX-License-Identifier: MIT
// The application in a web page: the page's own event loop, and the calls
// from the page into the program.
#include "WebNative.h"

#include "vcl/contract/Layer.h"

#include <cstdlib>

void TNativeDelete::operator()(TNativeApplication* application) const noexcept
{
    delete application;
}

String TakeText(char* text)
{
    String taken = text ? text : "";
    std::free(text);
    return taken;
}

void FromThePage(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (...) {
        Layer::HandleException(std::current_exception());
    }
}

namespace Native {

// The page links the layer's look of its controls (vcl.css) and their fonts.
TNativeHandle<TNativeApplication> OpenApplication(int& /*argc*/, char** /*argv*/)
{
    return TNativeHandle<TNativeApplication>(new TNativeApplication);
}

// The page's loop is the event loop; the run-time stays after main returns.
bool RunEventLoop(TNativeApplication& /*application*/, TNativeForm& /*mainForm*/)
{
    return false;
}

// Events come between the page's tasks, never inside one.
void ProcessMessages(TNativeApplication& /*application*/) {}

String ProgramFilePath()
{
    return TakeText(vclProgramFile());
}

String LowerCase(const String& text)
{
    return TakeText(vclLowerCase(text.c_str()));
}

} // namespace Native
