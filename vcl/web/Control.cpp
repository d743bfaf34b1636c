// SPDX-License-Identifier: MIT
// The controls: the page's own elements, placed where the design puts them;
// each one created later lies over those before it, as the page paints them
// in their order. The elements are made and changed by the page's script
// below, a call each: one call into the page for every property would cost
// the window a good part of its start.
#include "WebNative.h"

#include "vcl/TEdit.h"
#include "vcl/rtl/Unicode.h"

#include <emscripten.h>

#include <cmath>

namespace {

enum EventCode { Clicked = 0, Changed = 1, Typed = 2, Pasted = 3, Dropped = 4 };

// clang-format off

// The control's elements: the one placed on the form, the one that takes
// the focus and the one its text shows in; `listener` hears their events.
EM_JS(emscripten::EM_VAL, MakeControl,
      (emscripten::EM_VAL form, int kind, int listener, int maxLength, emscripten::EM_VAL* focusable,
       emscripten::EM_VAL* caption), {
    const make = (tag, className) => { const e = document.createElement(tag); e.className = className; return e; };
    const hear = (element, type, code) =>
        element.addEventListener(type, (event) => Module.recognizerListener(listener, code, event));
    let element, input = null, text = null;
    switch (kind) {
    case 0: // label
        element = text = make('div', 'vcl-label');
        break;
    case 1: // edit
        element = input = make('input', 'vcl-edit');
        input.type = 'text';
        input.maxLength = maxLength;
        input.spellcheck = false;
        input.autocomplete = 'off';
        hear(input, 'input', 2);
        hear(input, 'paste', 3);
        hear(input, 'drop', 4);
        break;
    case 2: // button
        element = input = text = make('button', 'vcl-button');
        input.type = 'button';
        hear(input, 'click', 0);
        break;
    case 3: // check box: the box has toggled by the time its change is told
        element = make('label', 'vcl-checkbox');
        input = document.createElement('input');
        input.type = 'checkbox';
        text = document.createElement('span');
        element.append(input, text);
        hear(input, 'change', 1);
        break;
    default: // memo
        element = input = make('textarea', 'vcl-memo');
        input.wrap = 'off';
        input.spellcheck = false;
        break;
    }
    Emval.toValue(form).appendChild(element);
    HEAPU32[focusable >> 2] = input ? Emval.toHandle(input) : 0;
    HEAPU32[caption >> 2] = text ? Emval.toHandle(text) : 0;
    return Emval.toHandle(element);
});

EM_JS(void, PlaceElement, (emscripten::EM_VAL element, int left, int top, int width, int height), {
    const style = Emval.toValue(element).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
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

// Wine's bold Tahoma has the bold advances but outlines of regular weight; a
// thin stroke around them (the class vcl-bold) makes the text look bold.
EM_JS(void, SetElementFont, (emscripten::EM_VAL element, const char* font, int bold), {
    const e = Emval.toValue(element);
    e.style.font = UTF8ToString(font);
    e.classList.toggle('vcl-bold', !!bold);
});

// The width of a text on one line in the font, and a line's height, each
// rounded, measured without laying the page out.
EM_JS(void, MeasureText, (const char* font, const char* text, int* extent), {
    if (!Module.vclCanvas)
        Module.vclCanvas = document.createElement('canvas').getContext('2d');
    const context = Module.vclCanvas;
    context.font = UTF8ToString(font);
    const metrics = context.measureText(UTF8ToString(text));
    HEAP32[extent >> 2] = Math.ceil(metrics.width);
    HEAP32[(extent >> 2) + 1] = Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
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

void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    control->Element.call<void>("remove");
    delete control;
}

namespace Native {

TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, TControlKind kind)
{
    TNativeHandle<TNativeControl> control(new TNativeControl);
    control->Form = &form;
    control->Kind = kind;
    TNativeControl* native = control.get();
    const int listener = Listen([native](int code, val event) { Hear(*native, code, std::move(event)); });
    emscripten::EM_VAL focusable = nullptr;
    emscripten::EM_VAL caption = nullptr;
    control->Element = Own(MakeControl(form.Element.as_handle(), static_cast<int>(kind), listener, TEdit::UserTextLimit,
                                       &focusable, &caption));
    control->Focusable = Own(focusable);
    control->Caption = Own(caption);
    return control;
}

TBounds Bounds(const TNativeControl& control)
{
    return control.Place;
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Place = bounds;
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

void SetName(TNativeControl& control, const String& name)
{
    SetElementAttribute(control.Element.as_handle(), "data-name", name.c_str());
}

void SetFont(TNativeControl& control, const TControlFont& font)
{
    const TNativeForm& form = *control.Form;
    control.Font = CssFont(form.FontName, font.Height ? *font.Height : form.FontHeight, font.Bold);
    SetElementFont(control.Element.as_handle(), control.Font.c_str(), font.Bold);
}

void SetTabStop(TNativeControl& control, bool tabStop)
{
    if (!control.Focusable.isUndefined() && !tabStop)
        SetElementNumber(control.Focusable.as_handle(), "tabIndex", -1);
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

void SetWordWrap(TNativeControl& label, bool wordWrap)
{
    label.Element["style"].set("whiteSpace", val(wordWrap ? "pre-wrap" : "pre"));
}

TExtent TextExtent(const TNativeControl& label, const String& text)
{
    const TNativeForm& form = *label.Form;
    const String font = label.Font.empty() ? CssFont(form.FontName, form.FontHeight, false) : label.Font;
    int extent[2] = {};
    MeasureText(font.c_str(), text.c_str(), extent);
    return {extent[0], extent[1]};
}

} // namespace Native
