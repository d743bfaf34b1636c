// SPDX-License-Identifier: MIT
// The controls: the page's own elements (Markup.cpp), made from their rows
// or, where the page already shows the form made from the same rows, taken
// over as they are; one call of the page's script finds them all and hears
// their events, and one call changes one of them.
#include "Markup.h"
#include "WebKind.h"
#include "WebNative.h"

#include <emscripten.h>

// The page's calls, kept among the program's exports.
EMSCRIPTEN_KEEPALIVE void vclClicked(TNativeControl* control) noexcept
{
    FromThePage([control] {
        if (control->Click)
            control->Click();
    });
}

EMSCRIPTEN_KEEPALIVE void vclTyped(TNativeControl* control) noexcept
{
    FromThePage([control] {
        if (control->TextChange)
            control->TextChange();
    });
}

// What the user pastes or drops into a text box the page's script cuts at
// its first line break itself (first-line.js), and tells as typing.

void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    vclRemoveControl(control->PageControl);
    delete control;
}

namespace Native {

std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const TControlLayout& layout)
{
    const std::vector<TControlRow>& rows = layout.Rows;
    std::vector<TNativeHandle<TNativeControl>> controls;
    std::vector<TNativeControl*> natives;
    for (const TControlRow& row : rows) {
        TNativeHandle<TNativeControl> control(new TNativeControl);
        control->Form = &form;
        control->Kind = &WebKindOf(row.Kind);
        control->AutoSize = row.AutoSize;
        control->Place = row.Bounds;
        natives.push_back(control.get());
        controls.push_back(std::move(control));
    }
    // The page shows the form already when its build made it from the same rows.
    std::vector<TPageObject> numbers(rows.size(), 0);
    const auto takeOver = [&](const char* markup) {
        return vclTakeOverControls(form.Element, markup, static_cast<int>(rows.size()), natives.data(), numbers.data());
    };
    TPageObject element = 0;
    if (TakeText(vclDesignMark(form.Element)) == DesignMark(form.Row, rows))
        element = takeOver(nullptr);
    if (!element)
        element = takeOver(FormMarkup(form.Row, layout).c_str());
    form.Element = element;
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->PageControl = numbers[i];
    return controls;
}

// A label that sizes itself is as large as the page lays its caption out,
// until the program gives it a size; its next caption sizes it again.
TBounds Bounds(const TNativeControl& control)
{
    if (!control.AutoSize || control.SizedByTheProgram)
        return control.Place;
    int size[2] = {};
    vclLaidOutSize(control.PageControl, size);
    return {control.Place.Left, control.Place.Top, size[0], size[1]};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Place = bounds;
    control.SizedByTheProgram = true;
    vclPlace(control.PageControl, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

bool Enabled(const TNativeControl& control)
{
    return !vclDisabled(control.PageControl);
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    vclSetDisabled(control.PageControl, !enabled);
}

String Text(const TNativeControl& control)
{
    return TakeText(vclText(control.PageControl));
}

void SetText(TNativeControl& control, const String& text)
{
    vclSetText(control.PageControl, text.c_str());
    if (control.Kind->WritesTellTheChange && control.TextChange)
        control.TextChange();
    if (control.AutoSize && control.SizedByTheProgram) {
        control.SizedByTheProgram = false;
        vclFitCaption(control.PageControl, control.Place.Left, control.Place.Top);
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
    return vclChecked(control.PageControl);
}

void SetAccessibleName(TNativeControl& control, const String& name)
{
    vclSetAttribute(control.PageControl, "aria-label", name.c_str());
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    vclSetAttribute(control.PageControl, "aria-description", description.c_str());
}

} // namespace Native
