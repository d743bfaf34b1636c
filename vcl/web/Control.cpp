// SPDX-License-Identifier: MIT
// The controls: the page's own elements, placed where the design puts them;
// each one created later lies over those before it, as the page paints them
// in their order. The page's script below makes all of a form's controls in
// one call, and changes one in one call: a call into the page for every
// property cost the window a good part of its start.
#include "WebNative.h"

#include "vcl/contract/Layer.h"
#include "vcl/rtl/Unicode.h"

#include <emscripten.h>

namespace {

enum EventCode { Clicked = 0, Changed = 1, Typed = 2, Pasted = 3, Dropped = 4 };

// What MakeControls reads of each row, in its order.
constexpr int RowNumbers = 14;
constexpr int RowTexts = 5;

// clang-format off

// Each control's elements: the one placed on the form, the one that takes
// the focus and the one its text shows in (handles[3 * i] to [3 * i + 2]);
// its listener hears their events. Row i is numbers[RowNumbers * i] on and
// texts[RowTexts * i] on.
EM_JS(void, MakeControls,
      (emscripten::EM_VAL form, int count, const int* numbers, int rowNumbers, const char* const* texts, int rowTexts,
       emscripten::EM_VAL* handles), {
    const make = (tag, className) => { const e = document.createElement(tag); e.className = className; return e; };
    const controls = document.createDocumentFragment();
    for (let i = 0; i < count; ++i) {
        const [kind, listener, left, top, width, height, tabIndex, enabled, wordWrap, maxLength, horizontalScroll, bold,
               hasName, hasDescription] = HEAP32.subarray((numbers >> 2) + rowNumbers * i);
        const text = (k) => UTF8ToString(HEAPU32[(texts >> 2) + rowTexts * i + k]);
        const hear = (element, type, code) =>
            element.addEventListener(type, (event) => Module.recognizerListener(listener, code, event));
        let element, input = null, caption = null;
        switch (kind) {
        case 0: // label
            element = caption = make('div', 'vcl-label');
            element.style.whiteSpace = wordWrap ? 'pre-wrap' : 'pre';
            caption.textContent = text(1);
            break;
        case 1: // edit
            element = input = make('input', 'vcl-edit');
            input.type = 'text';
            input.maxLength = maxLength;
            input.spellcheck = false;
            input.autocomplete = 'off';
            input.value = text(1);
            hear(input, 'input', 2);
            hear(input, 'paste', 3);
            hear(input, 'drop', 4);
            break;
        case 2: // button
            element = input = caption = make('button', 'vcl-button');
            input.type = 'button';
            caption.textContent = text(1);
            hear(input, 'click', 0);
            break;
        case 3: // check box: the box has toggled by the time its change is told
            element = make('label', 'vcl-checkbox');
            input = document.createElement('input');
            input.type = 'checkbox';
            caption = document.createElement('span');
            caption.textContent = text(1);
            element.append(input, caption);
            hear(input, 'change', 1);
            break;
        default: // memo
            element = input = make('textarea', 'vcl-memo');
            input.wrap = 'off';
            input.spellcheck = false;
            if (maxLength > 0)
                input.maxLength = maxLength;
            input.style.overflowX = horizontalScroll ? 'scroll' : 'hidden';
            input.value = text(1);
            break;
        }
        element.dataset.name = text(0);
        const style = element.style;
        style.left = left + 'px';
        style.top = top + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
        const font = text(2);
        if (font) {
            style.font = font;
            element.classList.toggle('vcl-bold', !!bold);
        }
        if (input) {
            input.tabIndex = tabIndex > 0 ? tabIndex : -1;
            input.disabled = !enabled;
            if (hasName)
                input.setAttribute('aria-label', text(3));
            if (hasDescription)
                input.setAttribute('aria-description', text(4));
        }
        controls.append(element);
        HEAPU32[(handles >> 2) + 3 * i] = Emval.toHandle(element);
        HEAPU32[(handles >> 2) + 3 * i + 1] = input ? Emval.toHandle(input) : 0;
        HEAPU32[(handles >> 2) + 3 * i + 2] = caption ? Emval.toHandle(caption) : 0;
    }
    Emval.toValue(form).append(controls);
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

// Wine's bold Tahoma has the bold advances but outlines of regular weight; a
// thin stroke around them (the class vcl-bold) makes the text look bold.
std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const std::vector<TControlRow>& rows)
{
    std::vector<TNativeHandle<TNativeControl>> controls;
    std::vector<int> numbers;
    std::vector<String> texts;
    for (const TControlRow& row : rows) {
        TNativeHandle<TNativeControl> control(new TNativeControl);
        control->Form = &form;
        control->Kind = row.Kind;
        control->Place = row.Bounds;
        TNativeControl* native = control.get();
        const int listener = Listen([native](int code, val event) { Hear(*native, code, std::move(event)); });
        const int maxLength = row.Kind == TControlKind::Edit ? Layer::UserTextLimit : row.MaxLength;
        const int rowNumbers[] = {static_cast<int>(row.Kind),
                                  listener,
                                  row.Bounds.Left,
                                  row.Bounds.Top,
                                  row.Bounds.Width,
                                  row.Bounds.Height,
                                  row.TabPosition == NoTab ? 0 : row.TabPosition + 1,
                                  row.Enabled,
                                  row.WordWrap,
                                  maxLength,
                                  row.HorizontalScroll,
                                  row.Font.Bold,
                                  row.AccessibleName.has_value(),
                                  row.AccessibleDescription.has_value()};
        static_assert(std::size(rowNumbers) == RowNumbers);
        numbers.insert(numbers.end(), std::begin(rowNumbers), std::end(rowNumbers));
        const String rowTexts[] = {row.Name, row.Text, row.Font.IsParentFont() ? String() : CssFont(form, row.Font),
                                   row.AccessibleName.value_or(String()), row.AccessibleDescription.value_or(String())};
        static_assert(std::size(rowTexts) == RowTexts);
        texts.insert(texts.end(), std::begin(rowTexts), std::end(rowTexts));
        controls.push_back(std::move(control));
    }
    std::vector<const char*> textPointers;
    for (const String& text : texts)
        textPointers.push_back(text.c_str());
    std::vector<emscripten::EM_VAL> handles(3 * rows.size(), nullptr);
    MakeControls(form.Element.as_handle(), static_cast<int>(rows.size()), numbers.data(), RowNumbers,
                 textPointers.data(), RowTexts, handles.data());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->Element = Own(handles[3 * i]);
        controls[i]->Focusable = Own(handles[3 * i + 1]);
        controls[i]->Caption = Own(handles[3 * i + 2]);
    }
    return controls;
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

} // namespace Native
