// SPDX-License-Identifier: MIT
// The error box: a modal dialog of the page. It opens after its handler has
// ended and asks nothing back; while it is open the form takes no input.
#include "WebNative.h"

#include <deque>
#include <utility>

namespace {

// The system's error icon, drawn: a red disc with a white cross.
constexpr char Markup[] = R"html(<div class="vcl-caption" id="vcl-error-caption"></div>
<div class="vcl-body"><svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true" data-icon="error">
<circle cx="16" cy="16" r="15" fill="#d32f2f"/><path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="3.5"
stroke-linecap="round"/></svg><div id="vcl-error-text"></div></div>
<div class="vcl-buttons"><button type="button">OK</button></div>)html";

struct ErrorBox {
    val Dialog = val::undefined();
    // Errors that came while the box was open, shown one after the other.
    std::deque<std::pair<String, String>> Waiting;
};

void Open(ErrorBox& box, const String& title, const String& text)
{
    box.Dialog.call<val>("querySelector", val("#vcl-error-caption")).set("textContent", val(title));
    box.Dialog.call<val>("querySelector", val("#vcl-error-text")).set("textContent", val(text));
    box.Dialog.call<void>("showModal");
    box.Dialog.call<val>("querySelector", val("button")).call<void>("focus");
}

// Made once: an alert dialog named by its caption and described by its text.
ErrorBox& Box()
{
    static ErrorBox box;
    if (!box.Dialog.isUndefined())
        return box;
    box.Dialog = Document().call<val>("createElement", val("dialog"));
    box.Dialog.set("className", val("vcl-error"));
    box.Dialog.call<void>("setAttribute", val("role"), val("alertdialog"));
    box.Dialog.call<void>("setAttribute", val("aria-labelledby"), val("vcl-error-caption"));
    box.Dialog.call<void>("setAttribute", val("aria-describedby"), val("vcl-error-text"));
    box.Dialog.set("innerHTML", val(Markup));
    box.Dialog.call<val>("querySelector", val("button")).call<void>("addEventListener", val("click"), Listener([](val) {
                                                                        Box().Dialog.call<void>("close");
                                                                    }));
    // Escape closes it too; whatever closed it, the next error comes up.
    box.Dialog.call<void>("addEventListener", val("close"), Listener([](val) {
                              ErrorBox& box = Box();
                              if (box.Waiting.empty())
                                  return;
                              const auto [title, text] = std::move(box.Waiting.front());
                              box.Waiting.pop_front();
                              Open(box, title, text);
                          }));
    // A press anywhere but on its button, out on the form it keeps from input
    // (which the page hands to the box) or on the box itself, leaves the focus
    // on the button, as a modal box on the desktop does.
    Document().call<void>("addEventListener", val("mousedown"), Listener([](val event) {
                              const val dialog = Box().Dialog;
                              if (dialog["open"].as<bool>() && event["target"]["tagName"].as<std::string>() != "BUTTON")
                                  event.call<void>("preventDefault");
                          }),
                          val(true));
    Document()["body"].call<void>("appendChild", box.Dialog);
    return box;
}

} // namespace

namespace Native {

void ShowErrorBox(const TNativeForm* /*owner*/, const String& title, const String& text)
{
    ErrorBox& box = Box();
    if (box.Dialog["open"].as<bool>())
        box.Waiting.emplace_back(title, text);
    else
        Open(box, title, text);
}

} // namespace Native
