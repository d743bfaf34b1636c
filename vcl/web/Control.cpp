// SPDX-License-Identifier: MIT
// The controls: the page's own elements (Markup.cpp), made from their rows
// or, where the page already shows the form made from the same rows, taken
// over as they are; one call of the page's script finds them all and hears
// their events, and one call changes one of them.
#include "Markup.h"
#include "WebNative.h"

#include "vcl/rtl/Unicode.h"

#include <emscripten.h>

// What the page tells a control of, each the call of the page's that hears it.
// A control's element knows its control while the control lives.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vclClicked(TNativeControl* control) noexcept;
EMSCRIPTEN_KEEPALIVE void vclTyped(TNativeControl* control) noexcept;
EMSCRIPTEN_KEEPALIVE void vclInserted(TNativeControl* control, TPageObject event, int dropped) noexcept;

} // extern "C"

namespace {

// clang-format off

// The form's element made anew from `markup`, unless that is null; then each
// of its controls' elements: the one placed on the form, the one that takes
// the focus and the one its text shows in (objects[3 * i] to [3 * i + 2]),
// whose events tell controls[i], each by the kind of its element. Returns the
// form's element, or none where it has not as many controls as it should and
// has to be made anew.
EM_JS(TPageObject, TakeOverControls,
      (TPageObject form, const char* markup, int count, TNativeControl* const* controls, TPageObject* objects), {
    const vcl = Module.vcl;
    let element = vcl.get(form);
    if (markup) {
        const made = document.createElement('template');
        made.innerHTML = UTF8ToString(markup);
        const fresh = made.content.firstElementChild;
        element.replaceWith(fresh);
        vcl.drop(form);
        form = vcl.keep(element = fresh);
    }
    const placed = element.children;
    if (placed.length !== count)
        return 0;
    for (let i = 0; i < count; ++i) {
        const control = placed[i];
        control.vclControl = HEAPU32[(controls >> 2) + i];
        const hear = (target, type, tell) => target.addEventListener(type, (event) => {
            if (control.vclControl)
                tell(control.vclControl, event);
        });
        const inserted = (dropped) => (to, event) => {
            const number = vcl.keep(event);
            try { Module._vclInserted(to, number, dropped); } finally { vcl.drop(number); }
        };
        let input = null, caption = null;
        if (control.tagName === 'DIV') { // label
            caption = control;
        } else if (control.tagName === 'LABEL') { // check box: it has toggled by the time its change is told
            input = control.firstElementChild;
            caption = control.lastElementChild;
            hear(input, 'change', (to) => Module._vclClicked(to));
        } else if (control.tagName === 'BUTTON') {
            input = caption = control;
            hear(input, 'click', (to) => Module._vclClicked(to));
        } else if (control.tagName === 'INPUT') { // text box
            input = control;
            hear(input, 'input', (to) => Module._vclTyped(to));
            hear(input, 'paste', inserted(0));
            hear(input, 'drop', inserted(1));
        } else { // memo
            input = control;
        }
        HEAP32[(objects >> 2) + 3 * i] = vcl.keep(control);
        HEAP32[(objects >> 2) + 3 * i + 1] = vcl.keep(input);
        HEAP32[(objects >> 2) + 3 * i + 2] = vcl.keep(caption);
    }
    return form;
});

// The control's element is gone, and its control with it.
EM_JS(void, RemoveControl, (TPageObject element, TPageObject focusable, TPageObject caption), {
    const vcl = Module.vcl;
    const control = vcl.get(element);
    if (control) {
        control.vclControl = 0;
        control.remove();
    }
    [element, focusable, caption].forEach((number) => vcl.drop(number));
});

// The mark of the rows the form's element was made from; none for an element without one.
EM_JS(char*, MarkOf, (TPageObject form), {
    const mark = Module.vcl.get(form).dataset.design;
    return mark === undefined ? 0 : Module.vcl.text(mark);
});

// A size of -1 leaves the element as large as its content.
EM_JS(void, PlaceElement, (TPageObject element, int left, int top, int width, int height), {
    const style = Module.vcl.get(element).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width < 0 ? "" : width + 'px';
    style.height = height < 0 ? "" : height + 'px';
});

EM_JS(void, LaidOutSize, (TPageObject element, int* size), {
    const e = Module.vcl.get(element);
    HEAP32.set([e.offsetWidth, e.offsetHeight], size >> 2);
});

EM_JS(char*, TextOf, (TPageObject element, int isValue), {
    const e = Module.vcl.get(element);
    return Module.vcl.text(isValue ? e.value : e.textContent);
});

EM_JS(void, SetTextOf, (TPageObject element, int isValue, const char* text), {
    const e = Module.vcl.get(element);
    if (isValue)
        e.value = UTF8ToString(text);
    else
        e.textContent = UTF8ToString(text);
});

EM_JS(void, SetAttributeOf, (TPageObject element, const char* name, const char* value), {
    Module.vcl.get(element).setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(int, StateOf, (TPageObject element, int checked), {
    const e = Module.vcl.get(element);
    return checked ? e.checked : e.disabled;
});

EM_JS(void, SetDisabled, (TPageObject element, int disabled), {
    Module.vcl.get(element).disabled = !!disabled;
});

// What the user pastes or drops; none where the event carries no text.
EM_JS(char*, InsertedText, (TPageObject event), {
    const e = Module.vcl.get(event);
    const data = e.clipboardData || e.dataTransfer;
    return data ? Module.vcl.text(data.getData('text/plain')) : 0;
});

EM_JS(void, InsertInstead, (TPageObject event, const char* line, int dropped), {
    const e = Module.vcl.get(event);
    if (dropped)
        e.target.focus();
    e.preventDefault();
    document.execCommand('insertText', false, UTF8ToString(line));
});

// clang-format on

} // namespace

void vclClicked(TNativeControl* control) noexcept
{
    FromThePage([control] {
        if (control->Click)
            control->Click();
    });
}

void vclTyped(TNativeControl* control) noexcept
{
    FromThePage([control] {
        if (control->TextChange)
            control->TextChange();
    });
}

// What the user puts into a text box by pasting or dropping is cut at its
// first line break, as the program's writes are.
void vclInserted(TNativeControl* /*control*/, TPageObject event, int dropped) noexcept
{
    FromThePage([event, dropped] {
        char* inserted = InsertedText(event);
        if (!inserted)
            return;
        const String text = TakeText(inserted);
        const String line = FirstLineOf(text);
        if (dropped && line == text)
            return;
        InsertInstead(event, line.c_str(), dropped);
    });
}

void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    RemoveControl(control->Element, control->Focusable, control->Caption);
    delete control;
}

namespace Native {

std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const std::vector<TControlRow>& rows)
{
    std::vector<TNativeHandle<TNativeControl>> controls;
    std::vector<TNativeControl*> natives;
    for (const TControlRow& row : rows) {
        TNativeHandle<TNativeControl> control(new TNativeControl);
        control->Form = &form;
        control->Kind = row.Kind;
        control->AutoSize = row.AutoSize;
        control->Place = row.Bounds;
        natives.push_back(control.get());
        controls.push_back(std::move(control));
    }
    // The page shows the form already when its build made it from the same rows.
    std::vector<TPageObject> objects(3 * rows.size(), 0);
    const auto takeOver = [&](const char* markup) {
        return TakeOverControls(form.Element, markup, static_cast<int>(rows.size()), natives.data(), objects.data());
    };
    TPageObject element = 0;
    if (TakeText(MarkOf(form.Element)) == DesignMark(form.Row, rows))
        element = takeOver(nullptr);
    if (!element)
        element = takeOver(FormMarkup(form.Row, rows).c_str());
    form.Element = element;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->Element = objects[3 * i];
        controls[i]->Focusable = objects[3 * i + 1];
        controls[i]->Caption = objects[3 * i + 2];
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
    LaidOutSize(control.Element, size);
    return {control.Place.Left, control.Place.Top, size[0], size[1]};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Place = bounds;
    control.SizedByTheProgram = true;
    PlaceElement(control.Element, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

bool Enabled(const TNativeControl& control)
{
    return !control.Focusable || !StateOf(control.Focusable, false);
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    if (control.Focusable)
        SetDisabled(control.Focusable, !enabled);
}

String Text(const TNativeControl& control)
{
    if (control.Kind == TControlKind::Edit)
        return TakeText(TextOf(control.Element, true));
    return TakeText(TextOf(control.Caption, false));
}

// A text box forgets what the user could undo when the program writes its value.
void SetText(TNativeControl& control, const String& text)
{
    if (control.Kind == TControlKind::Edit) {
        SetTextOf(control.Element, true, text.c_str());
        if (control.TextChange)
            control.TextChange();
        return;
    }
    SetTextOf(control.Caption, false, text.c_str());
    if (control.AutoSize && control.SizedByTheProgram) {
        control.SizedByTheProgram = false;
        PlaceElement(control.Element, control.Place.Left, control.Place.Top, -1, -1);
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
    return StateOf(control.Focusable, true) != 0;
}

void SetAccessibleName(TNativeControl& control, const String& name)
{
    SetAttributeOf(control.Focusable, "aria-label", name.c_str());
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    SetAttributeOf(control.Focusable, "aria-description", description.c_str());
}

} // namespace Native
