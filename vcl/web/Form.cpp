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

// The page's own element of the form of that name, if it has one; else none.
EM_JS(TPageObject, FindForm, (const char* name), {
    const named = UTF8ToString(name);
    return Module.vcl.keep([...document.querySelectorAll('body .vcl-form')].find((f) => f.dataset.name === named));
});

EM_JS(TPageObject, MakeForm, (const char* markup), {
    const made = document.createElement('template');
    made.innerHTML = UTF8ToString(markup);
    return Module.vcl.keep(document.body.appendChild(made.content.firstElementChild));
});

EM_JS(void, RemoveForm, (TPageObject form), {
    Module.vcl.get(form).remove();
    Module.vcl.drop(form);
});

// The form shows and takes input; unless a control of it has the focus
// already, the first control in the tab order that can take the focus takes
// it, as in a dialog.
EM_JS(void, ShowFormElement, (TPageObject element), {
    const form = Module.vcl.get(element);
    form.hidden = false;
    form.classList.remove('vcl-waiting');
    document.title = form.dataset.caption;
    if (form.contains(document.activeElement))
        return;
    const first = [...form.querySelectorAll('input, button, textarea')]
                      .filter((control) => control.tabIndex >= 0 && !control.disabled)
                      .sort((a, b) => (a.tabIndex || 1e9) - (b.tabIndex || 1e9))[0];
    if (first)
        first.focus({preventScroll: true});
});

EM_JS(char*, CaptionOf, (TPageObject form), {
    return Module.vcl.text(Module.vcl.get(form).dataset.caption);
});

EM_JS(void, SetCaptionOf, (TPageObject form, const char* caption, int shown), {
    const text = UTF8ToString(caption);
    Module.vcl.get(form).dataset.caption = text;
    if (shown)
        document.title = text;
});

EM_JS(int, ClientSize, (TPageObject form, int height), {
    const element = Module.vcl.get(form);
    return height ? element.clientHeight : element.clientWidth;
});

// A line's height in the font: its ascent and descent, each rounded, as the
// page lays lines out, measured without laying the page out.
EM_JS(int, LineHeight, (const char* font), {
    if (!Module.vcl.canvas)
        Module.vcl.canvas = document.createElement('canvas').getContext('2d');
    const context = Module.vcl.canvas;
    context.font = UTF8ToString(font);
    const metrics = context.measureText('Hg');
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
});

// clang-format on

} // namespace

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    RemoveForm(form->Element);
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->Row = row;
    form->Element = FindForm(row.Name.c_str());
    if (!form->Element)
        form->Element = MakeForm(FormMarkup(row, {}).c_str());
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
    return TakeText(CaptionOf(form.Element));
}

void SetFormCaption(TNativeForm& form, const String& caption)
{
    SetCaptionOf(form.Element, caption.c_str(), form.Shown);
}

int ClientWidth(const TNativeForm& form)
{
    return ClientSize(form.Element, false);
}

int ClientHeight(const TNativeForm& form)
{
    return ClientSize(form.Element, true);
}

void ShowForm(TNativeForm& form)
{
    form.Shown = true;
    ShowFormElement(form.Element);
}

} // namespace Native
