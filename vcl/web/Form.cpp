// SPDX-License-Identifier: MIT
// A form in a web page: an element of the designed client size holding its
// controls; the page's title is the form's caption. Where the page already
// shows the form, made by its build from the program's design, the program
// takes that element over.
#include "Markup.h"
#include "WebNative.h"

#include <emscripten.h>

namespace {

// clang-format off

// The page's own element of the form of that name, if it has one; else null.
EM_JS(emscripten::EM_VAL, FindForm, (const char* name), {
    const named = UTF8ToString(name);
    const form = [...document.querySelectorAll('body > .vcl-form')].find((f) => f.dataset.name === named);
    return form ? Emval.toHandle(form) : 0;
});

EM_JS(emscripten::EM_VAL, MakeForm, (const char* markup), {
    const made = document.createElement('template');
    made.innerHTML = UTF8ToString(markup);
    return Emval.toHandle(document.body.appendChild(made.content.firstElementChild));
});

// The form shows and takes input; unless a control of it has the focus
// already, the first control in the tab order that can take the focus takes
// it, as in a dialog.
EM_JS(void, ShowFormElement, (emscripten::EM_VAL element), {
    const form = Emval.toValue(element);
    form.hidden = false;
    form.classList.remove('vcl-waiting');
    document.title = form.dataset.caption;
    if (form.contains(document.activeElement))
        return;
    const first = [...form.querySelectorAll('[tabindex]')]
                      .filter((control) => control.tabIndex > 0 && !control.disabled)
                      .sort((a, b) => a.tabIndex - b.tabIndex)[0];
    if (first)
        first.focus({preventScroll: true});
});

// A line's height in the font: its ascent and descent, each rounded, as the
// page lays lines out, measured without laying the page out.
EM_JS(int, LineHeight, (const char* font), {
    if (!Module.vclCanvas)
        Module.vclCanvas = document.createElement('canvas').getContext('2d');
    const context = Module.vclCanvas;
    context.font = UTF8ToString(font);
    const metrics = context.measureText('Hg');
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
});

// clang-format on

} // namespace

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    form->Element.call<void>("remove");
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->Row = row;
    emscripten::EM_VAL element = FindForm(row.Name.c_str());
    if (!element)
        element = MakeForm(FormMarkup(row, {}).c_str());
    form->Element = val::take_ownership(element);
    return form;
}

// A CSS pixel is a 96th of an inch, whatever the screen: the browser scales
// the page sharply at any zoom, and the design needs no scaling of its own.
int ScreenPixelsPerInch()
{
    return 96;
}

int TextHeight(const String& fontName, const TFontDesign& font)
{
    return LineHeight(CssFont(fontName, font.Height, font.Bold).c_str());
}

String FormCaption(const TNativeForm& form)
{
    return form.Element["dataset"]["caption"].as<std::string>();
}

void SetFormCaption(TNativeForm& form, const String& caption)
{
    form.Element["dataset"].set("caption", val(caption));
    if (form.Shown)
        Document().set("title", val(caption));
}

int ClientWidth(const TNativeForm& form)
{
    return form.Element["clientWidth"].as<int>();
}

int ClientHeight(const TNativeForm& form)
{
    return form.Element["clientHeight"].as<int>();
}

void ShowForm(TNativeForm& form)
{
    form.Shown = true;
    ShowFormElement(form.Element.as_handle());
}

} // namespace Native
