// SPDX-License-Identifier: MIT
// The application in a web page: the page's own event loop, and the calls
// from the page into the program.
#include "WebNative.h"

#include "vcl/contract/Layer.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off

// The program's script, as the page loaded it (page.js notes it); else the page itself.
EM_JS(char*, ProgramFile, (), {
    return Module.vcl.text(Module['programFile'] || location.href);
});

EM_JS(char*, LowerCased, (const char* text), {
    return Module.vcl.text(UTF8ToString(text).toLowerCase());
});

// clang-format on

} // namespace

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
    return TakeText(ProgramFile());
}

String LowerCase(const String& text)
{
    return TakeText(LowerCased(text.c_str()));
}

} // namespace Native
