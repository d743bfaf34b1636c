// SPDX-License-Identifier: MIT
// The application in a web page: the page's own event loop, and the calls
// from the page into the program.
#include "WebNative.h"

#include "vcl/contract/Layer.h"

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// The layer's look of its controls; the page gives the fonts.
constexpr char StyleSheet[] = R"css(
.vcl-form { position: relative; overflow: hidden; background: ButtonFace; color: ButtonText; }
.vcl-form > * { position: absolute; box-sizing: border-box; margin: 0; font: inherit; }
.vcl-label { white-space: pre; overflow: hidden; cursor: default; user-select: none; line-height: normal; }
.vcl-bold { -webkit-text-stroke: 0.4px; }
.vcl-edit { padding: 0 2px; }
.vcl-button { padding: 0; }
.vcl-checkbox { display: flex; align-items: center; white-space: pre; user-select: none; }
.vcl-checkbox > input { margin: 0 4px 0 1px; flex: none; }
.vcl-memo { padding: 0 2px; resize: none; white-space: pre; overflow-x: scroll; overflow-y: hidden; }
.vcl-error { padding: 0; border: 1px solid ButtonBorder; background: Canvas; color: CanvasText;
             font: inherit; max-width: 90vw; }
.vcl-error > .vcl-caption { padding: 4px 8px; background: ButtonFace; font-weight: bold; }
.vcl-error > .vcl-body { display: flex; gap: 12px; align-items: flex-start; padding: 16px;
                         overflow-wrap: anywhere; white-space: pre-wrap; max-height: 60vh; overflow: auto; }
.vcl-error > .vcl-body > svg { flex: none; }
.vcl-error > .vcl-buttons { display: flex; justify-content: flex-end; padding: 0 16px 12px; }
.vcl-error > .vcl-buttons > button { min-width: 75px; font: inherit; }
)css";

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

String CssFont(const String& face, int height, bool bold)
{
    return String(bold ? "bold " : "") + std::to_string(height < 0 ? -height : height) + "px \"" + face +
           "\", sans-serif";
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

TNativeHandle<TNativeApplication> OpenApplication(int& /*argc*/, char** /*argv*/)
{
    val style = Document().call<val>("createElement", val("style"));
    style.set("textContent", val(StyleSheet));
    Document()["head"].call<void>("appendChild", style);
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
