// SPDX-License-Identifier: MIT
// The window driver over the web page, for suites that run inside the page:
// what the page does of itself when a user clicks or types, asked of the
// page's own operations (hit testing, click(), focus, the editing commands),
// within one task of the page. Input that the browser itself delivers is the
// end-to-end suite's, through WebDriver.
#include "tests/support/WindowDriver.h"

#include "tests/support/web/WebObjects.h"

#include "WebKind.h"

#include <algorithm>

namespace {

String Clipboard;

val Focused()
{
    return Document()["activeElement"];
}

bool Is(const val& element, const char* tag)
{
    return !element.isNull() && !element.isUndefined() && element["tagName"].as<std::string>() == tag;
}

// The elements that the page's Tab visits, in its order: positive tab indices
// first, in their order, then those of index 0 in the document's order.
std::vector<val> SequentialFocusOrder()
{
    const val all = Document().call<val>("querySelectorAll", val("input, button, textarea, [tabindex]"));
    std::vector<std::pair<int, val>> candidates;
    for (int i = 0; i < all["length"].as<int>(); ++i) {
        val element = all[i];
        const int index = element["tabIndex"].as<int>();
        if (index < 0 || element["disabled"].as<bool>() || element.call<val>("getClientRects")["length"].as<int>() == 0)
            continue;
        candidates.emplace_back(index, element);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return (a.first == 0 ? 1 << 30 : a.first) < (b.first == 0 ? 1 << 30 : b.first);
    });
    std::vector<val> order;
    for (auto& [index, element] : candidates)
        order.push_back(element);
    return order;
}

void MoveFocus(bool forward)
{
    const std::vector<val> order = SequentialFocusOrder();
    if (order.empty())
        return;
    const val focused = Focused();
    const auto at =
        std::find_if(order.begin(), order.end(), [&](const val& element) { return element.strictlyEquals(focused); });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = at == order.end() ? (forward ? 0 : count - 1) : (at - order.begin()) + (forward ? 1 : -1);
    next = (next + count) % count;
    order[static_cast<std::size_t>(next)].call<void>("focus");
}

// A press of the mouse focuses what it lands on, if that can take the focus;
// the click then does what a click on it does.
void ClickAtPage(double x, double y)
{
    val target = Document().call<val>("elementFromPoint", val(x), val(y));
    if (target.isNull())
        return;
    val focusable = target.call<val>("closest", val("input, button, textarea, label"));
    if (Is(focusable, "LABEL"))
        focusable = focusable.call<val>("querySelector", val("input"));
    if (!focusable.isNull() && !focusable["disabled"].as<bool>())
        focusable.call<void>("focus");
    target.call<void>("click");
}

void InsertText(const String& text)
{
    Document().call<bool>("execCommand", val("insertText"), val(false), val(text));
}

bool KeyDown(const char* key)
{
    val init = val::object();
    init.set("key", val(key));
    init.set("bubbles", val(true));
    init.set("cancelable", val(true));
    val event = val::global("KeyboardEvent").new_(val("keydown"), init);
    return Focused().call<bool>("dispatchEvent", event);
}

// What Enter and Space do on a focused control, as the page does for a user.
void Activate(bool space)
{
    const val focused = Focused();
    if (Is(focused, "BUTTON") || (space && Is(focused, "INPUT") && focused["type"].as<std::string>() == "checkbox"))
        focused.call<void>("click");
}

} // namespace

namespace Driver {

bool ShowActive(TForm& form)
{
    form.Show();
    return ElementOf(form)["isConnected"].as<bool>();
}

void Click(const TControl& control)
{
    const val box = ElementOf(control).call<val>("getBoundingClientRect");
    ClickAtPage(box["left"].as<double>() + box["width"].as<double>() / 2,
                box["top"].as<double>() + box["height"].as<double>() / 2);
}

void ClickAt(const TForm& form, int x, int y)
{
    const val box = ElementOf(form).call<val>("getBoundingClientRect");
    ClickAtPage(box["left"].as<double>() + x + 0.5, box["top"].as<double>() + y + 0.5);
}

void Type(const TEdit& edit, const String& text)
{
    FocusableOf(edit).call<void>("focus");
    FocusableOf(edit).call<void>("select");
    if (text.empty())
        Document().call<bool>("execCommand", val("delete"), val(false));
    else
        InsertText(text);
}

void TypeAtCursor(const TControl& control, const String& text)
{
    FocusableOf(control).call<void>("focus");
    InsertText(text);
}

void Focus(const TControl& control)
{
    FocusableOf(control).call<void>("focus");
}

void Press(Key key)
{
    const val focused = Focused();
    switch (key) {
    case Key::Return:
    case Key::KeypadEnter:
        if (KeyDown("Enter"))
            Activate(false);
        break;
    case Key::Space:
        if (KeyDown(" "))
            Activate(true);
        break;
    case Key::Tab:
        if (KeyDown("Tab"))
            MoveFocus(true);
        break;
    case Key::ShiftTab:
        if (KeyDown("Tab"))
            MoveFocus(false);
        break;
    case Key::Right:
        KeyDown("ArrowRight");
        break;
    case Key::Left:
        KeyDown("ArrowLeft");
        break;
    case Key::SelectAll:
        if (Is(focused, "INPUT") || Is(focused, "TEXTAREA"))
            focused.call<void>("select");
        break;
    case Key::Undo:
        Document().call<bool>("execCommand", val("undo"), val(false));
        break;
    case Key::Paste: {
        // The page's paste, with what the clipboard holds: given to the event
        // itself, since Firefox leaves out the data a made event is given.
        val transfer = val::global("DataTransfer").new_();
        transfer.call<void>("setData", val("text/plain"), val(Clipboard));
        val init = val::object();
        init.set("bubbles", val(true));
        init.set("cancelable", val(true));
        val paste = val::global("ClipboardEvent").new_(val("paste"), init);
        val data = val::object();
        data.set("value", transfer);
        val::global("Object").call<void>("defineProperty", paste, val("clipboardData"), data);
        if (focused.call<bool>("dispatchEvent", paste))
            InsertText(Clipboard);
        break;
    }
    }
}

String Shown(const TControl& control)
{
    const TNativeControl& native = TNativeAccess::Of(control);
    if (native.Kind == &WebEdit || native.Kind == &WebMemo)
        return ElementOf(control)["value"].as<std::string>();
    return CaptionOf(control)["textContent"].as<std::string>();
}

bool ShownChecked(const TCheckBox& box)
{
    return FocusableOf(box)["checked"].as<bool>();
}

bool ShownEnabled(const TControl& control)
{
    const val focusable = FocusableOf(control);
    return focusable.isNull() || !focusable["disabled"].as<bool>();
}

String FocusedControl()
{
    const val focused = Focused();
    if (focused.isNull() || focused.isUndefined())
        return {};
    const val control = focused.call<val>("closest", val("[data-name]"));
    return control.isNull() || control["parentElement"]["className"].as<std::string>() != "vcl-form"
               ? String()
               : control["dataset"]["name"].as<std::string>();
}

// The name as the page computes it for assistive technology (Chromium's
// computedName), and the description that the page gives.
Heard HeardOf(const TControl& control)
{
    const val focusable = FocusableOf(control).isNull() ? ElementOf(control) : FocusableOf(control);
    const val name = focusable["computedName"];
    const val description = focusable.call<val>("getAttribute", val("aria-description"));
    return {name.isString() ? name.as<std::string>() : String("<no computed name>"),
            description.isString() ? description.as<std::string>() : String()};
}

void ProcessEvents() {}

void SetClipboardText(const String& text)
{
    Clipboard = text;
}

String ClipboardText()
{
    return Clipboard;
}

// The page's error box is open once the click's handler has ended; it is
// read, then closed as a user does, with Enter on its focused button.
std::optional<SeenBox> ClickAndCloseMessageBox(const TControl& control)
{
    Click(control);
    const val dialog = Document().call<val>("querySelector", val("dialog[open]"));
    if (dialog.isNull())
        return std::nullopt;
    const val buttons = dialog.call<val>("querySelectorAll", val("button"));
    // The icon counts only as it shows: drawn at its size, neither hidden nor transparent.
    const val icon = dialog.call<val>("querySelector", val("[data-icon=\"error\"]"));
    val shows = val::object();
    shows.set("visibilityProperty", true);
    shows.set("opacityProperty", true);
    const bool iconShown = !icon.isNull() && icon.call<val>("getBoundingClientRect")["width"].as<double>() >= 32 &&
                           icon.call<val>("checkVisibility", shows).as<bool>();
    SeenBox seen{dialog.call<val>("querySelector", val(".vcl-caption"))["textContent"].as<std::string>(),
                 dialog.call<val>("querySelector", val(".vcl-body > div"))["textContent"].as<std::string>(), iconShown,
                 buttons["length"].as<int>() == 1 && buttons[0]["textContent"].as<std::string>() == "OK"};
    if (Focused().strictlyEquals(buttons[0]) && KeyDown("Enter"))
        Activate(false);
    return seen;
}

} // namespace Driver
