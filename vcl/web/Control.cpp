// SPDX-License-Identifier: MIT
// The controls: the page's own elements (Markup.cpp), made from their rows
// or, where the page already shows the form made from the same rows, taken
// over as they are; one call of the page's script finds them all and hears
// their events, and one call changes one of them.
#include "Markup.h"
#include "WebNative.h"

#include "vcl/rtl/Unicode.h"

#include <emscripten.h>

namespace {

enum EventCode { Clicked = 0, Changed = 1, Typed = 2, Pasted = 3, Dropped = 4 };

// clang-format off

// The form's element made anew from `markup`, unless that is null; then each
// of its controls' elements: the one placed on the form, the one that takes
// the focus and the one its text shows in (handles[3 * i] to [3 * i + 2]),
// whose events listeners[i] hears. Returns the form's element, or null where
// it has not as many controls as it should and has to be made anew.
EM_JS(emscripten::EM_VAL, TakeOverControls,
      (emscripten::EM_VAL form, const char* markup, int count, const int* kinds, const int* listeners,
       emscripten::EM_VAL* handles), {
    let element = Emval.toValue(form);
    if (markup) {
        const made = document.createElement('template');
        made.innerHTML = UTF8ToString(markup);
        const fresh = made.content.firstElementChild;
        element.replaceWith(fresh);
        element = fresh;
    }
    const controls = element.children;
    if (controls.length !== count)
        return 0;
    for (let i = 0; i < count; ++i) {
        const control = controls[i];
        const listener = HEAP32[(listeners >> 2) + i];
        const hear = (target, type, code) =>
            target.addEventListener(type, (event) => Module.recognizerListener(listener, code, event));
        let input = null, caption = null;
        switch (HEAP32[(kinds >> 2) + i]) {
        case 0: // label
            caption = control;
            break;
        case 1: // edit
            input = control;
            hear(input, 'input', 2);
            hear(input, 'paste', 3);
            hear(input, 'drop', 4);
            break;
        case 2: // button
            input = caption = control;
            hear(input, 'click', 0);
            break;
        case 3: // check box: the box has toggled by the time its change is told
            input = control.firstElementChild;
            caption = control.lastElementChild;
            hear(input, 'change', 1);
            break;
        default: // memo
            input = control;
            break;
        }
        HEAPU32[(handles >> 2) + 3 * i] = Emval.toHandle(control);
        HEAPU32[(handles >> 2) + 3 * i + 1] = input ? Emval.toHandle(input) : 0;
        HEAPU32[(handles >> 2) + 3 * i + 2] = caption ? Emval.toHandle(caption) : 0;
    }
    return Emval.toHandle(element);
});

// A size of -1 leaves the element as large as its content.
EM_JS(void, PlaceElement, (emscripten::EM_VAL element, int left, int top, int width, int height), {
    const style = Emval.toValue(element).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width < 0 ? "" : width + 'px';
    style.height = height < 0 ? "" : height + 'px';
});

EM_JS(void, SetElementText, (emscripten::EM_VAL element, const char* property, const char* text), {
    Emval.toValue(element)[UTF8ToString(property)] = UTF8ToString(text);
});

EM_JS(void, SetElementAttribute, (emscripten::EM_VAL element, const char* name, const char* value), {
    Emval.toValue(element).setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, SetElementNumber, (emscripten::EM_VAL element, const char* property, int value), {
    Emval.toValue(element)[UTF8ToString(property)] = value;
});

// The element's size as the page has laid it out.
EM_JS(void, LaidOutSize, (emscripten::EM_VAL element, int* size), {
    const e = Emval.toValue(element);
    HEAP32.set([e.offsetWidth, e.offsetHeight], size >> 2);
});

// clang-format on

val Own(emscripten::EM_VAL handle)
{
    return handle ? val::take_ownership(handle) : val::undefined();
}

// What the user puts into a text box by pasting or dropping is cut at its
// first line break, as the program's writes are.
void InsertFirstLine(val event, const char* data)
{
    const val transfer = event[data];
    if (transfer.isNull() || transfer.isUndefined())
        return;
    const String text = transfer.call<std::string>("getData", val("text/plain"));
    const String line = FirstLineOf(text);
    if (event["type"].as<std::string>() == "drop") {
        if (line == text)
            return;
        event["target"].call<void>("focus");
    }
    event.call<void>("preventDefault");
    Document().call<bool>("execCommand", val("insertText"), val(false), val(line));
}

void Hear(TNativeControl& control, int code, val event)
{
    switch (code) {
    case Clicked:
    case Changed:
        if (control.Click)
            control.Click();
        break;
    case Typed:
        if (control.TextChange)
            control.TextChange();
        break;
    case Pasted:
        InsertFirstLine(event, "clipboardData");
        break;
    case Dropped:
        InsertFirstLine(event, "dataTransfer");
        break;
    default:
        break;
    }
}

} // namespace

// A control whose element its form never got has nothing to remove.
void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    if (!control->Element.isUndefined())
        control->Element.call<void>("remove");
    delete control;
}

namespace Native {

std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const std::vector<TControlRow>& rows)
{
    std::vector<TNativeHandle<TNativeControl>> controls;
    std::vector<int> kinds;
    std::vector<int> listeners;
    for (const TControlRow& row : rows) {
        TNativeHandle<TNativeControl> control(new TNativeControl);
        control->Form = &form;
        control->Kind = row.Kind;
        control->AutoSize = row.AutoSize;
        control->Place = row.Bounds;
        TNativeControl* native = control.get();
        kinds.push_back(static_cast<int>(row.Kind));
        listeners.push_back(Listen([native](int code, val event) { Hear(*native, code, std::move(event)); }));
        controls.push_back(std::move(control));
    }
    // The page shows the form already when its build made it from the same rows.
    std::vector<emscripten::EM_VAL> handles(3 * rows.size(), nullptr);
    const auto takeOver = [&](const char* markup) {
        return TakeOverControls(form.Element.as_handle(), markup, static_cast<int>(rows.size()), kinds.data(),
                                listeners.data(), handles.data());
    };
    emscripten::EM_VAL element = nullptr;
    if (const val mark = form.Element["dataset"]["design"];
        mark.isString() && mark.as<std::string>() == DesignMark(form.Row, rows))
        element = takeOver(nullptr);
    if (!element)
        element = takeOver(FormMarkup(form.Row, rows).c_str());
    form.Element = val::take_ownership(element);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->Element = Own(handles[3 * i]);
        controls[i]->Focusable = Own(handles[3 * i + 1]);
        controls[i]->Caption = Own(handles[3 * i + 2]);
    }
    return controls;
}

// A label that sizes itself is as large as the page lays its caption out,
// until the program gives it a size; its next caption sizes it again.
TBounds Bounds(const TNativeControl& control)
{
    if (!control.AutoSize || control.SizedByTheProgram)
        return control.Place;
    int size[2] = {};
    LaidOutSize(control.Element.as_handle(), size);
    return {control.Place.Left, control.Place.Top, size[0], size[1]};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Place = bounds;
    control.SizedByTheProgram = true;
    PlaceElement(control.Element.as_handle(), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

bool Enabled(const TNativeControl& control)
{
    return control.Focusable.isUndefined() || !control.Focusable["disabled"].as<bool>();
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    if (!control.Focusable.isUndefined())
        SetElementNumber(control.Focusable.as_handle(), "disabled", !enabled);
}

String Text(const TNativeControl& control)
{
    if (control.Kind == TControlKind::Edit)
        return control.Element["value"].as<std::string>();
    return control.Caption["textContent"].as<std::string>();
}

// A text box forgets what the user could undo when the program writes its value.
void SetText(TNativeControl& control, const String& text)
{
    if (control.Kind == TControlKind::Edit) {
        SetElementText(control.Element.as_handle(), "value", text.c_str());
        if (control.TextChange)
            control.TextChange();
        return;
    }
    SetElementText(control.Caption.as_handle(), "textContent", text.c_str());
    if (control.AutoSize && control.SizedByTheProgram) {
        control.SizedByTheProgram = false;
        PlaceElement(control.Element.as_handle(), control.Place.Left, control.Place.Top, -1, -1);
    }
}

void OnClick(TNativeControl& control, std::function<void()> handler)
{
    control.Click = std::move(handler);
}

void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    control.TextChange = std::move(handler);
}

bool Checked(const TNativeControl& control)
{
    return control.Focusable["checked"].as<bool>();
}

void SetAccessibleName(TNativeControl& control, const String& name)
{
    SetElementAttribute(control.Focusable.as_handle(), "aria-label", name.c_str());
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    SetElementAttribute(control.Focusable.as_handle(), "aria-description", description.c_str());
}

} // namespace Native
