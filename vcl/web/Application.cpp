// SPDX-License-Identifier: MIT
// The application in a web page: the page's own event loop, and the calls
// from the page into the program.
#include "WebNative.h"

#include "vcl/contract/Layer.h"

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

std::vector<std::function<void(int, val)>>& Listeners()
{
    static std::vector<std::function<void(int, val)>> listeners;
    return listeners;
}

void Dispatch(int listener, int code, val event)
{
    FromThePage([&] { Listeners().at(static_cast<std::size_t>(listener))(code, std::move(event)); });
}

// clang-format off
EM_JS(emscripten::EM_VAL, MakeListener, (int listener), {
    return Emval.toHandle((event) => Module.recognizerListener(listener, 0, event));
});
// clang-format on

} // namespace

EMSCRIPTEN_BINDINGS(vcl_web)
{
    emscripten::function("recognizerListener", &Dispatch);
}

void TNativeDelete::operator()(TNativeApplication* application) const noexcept
{
    delete application;
}

val Document()
{
    return val::global("document");
}

void FromThePage(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (...) {
        Layer::HandleException(std::current_exception());
    }
}

int Listen(std::function<void(int code, val event)> work)
{
    Listeners().push_back(std::move(work));
    return static_cast<int>(Listeners().size() - 1);
}

val Listener(std::function<void(val event)> work)
{
    const int listener = Listen([work = std::move(work)](int, val event) { work(std::move(event)); });
    return val::take_ownership(MakeListener(listener));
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

// The program's script, as the page loaded it (program-file.js notes it);
// else the page itself.
String ProgramFilePath()
{
    const val file = val::module_property("programFile");
    return file.isString() ? file.as<std::string>() : val::global("location")["href"].as<std::string>();
}

String LowerCase(const String& text)
{
    return val(text).call<std::string>("toLowerCase");
}

} // namespace Native
