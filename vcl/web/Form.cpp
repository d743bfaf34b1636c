// SPDX-License-Identifier: MIT
// A form in a web page: an element of the designed client size holding its
// controls; the page's title is the form's caption.
#include "WebNative.h"

#include <emscripten.h>

namespace {

// clang-format off

EM_JS(emscripten::EM_VAL, MakeForm, (const char* name, const char* caption, const char* font, int width, int height), {
    const form = document.createElement('div');
    form.className = 'vcl-form';
    form.dataset.name = UTF8ToString(name);
    form.dataset.caption = UTF8ToString(caption);
    const style = form.style;
    style.display = 'none';
    style.font = UTF8ToString(font);
    style.width = width + 'px';
    style.height = height + 'px';
    document.body.append(form);
    return Emval.toHandle(form);
});

// The first control in the tab order that can take the focus takes it, as in a dialog.
EM_JS(void, ShowFormElement, (emscripten::EM_VAL element), {
    const form = Emval.toValue(element);
    form.style.display = 'block';
    document.title = form.dataset.caption;
    const first = [...form.querySelectorAll('[tabindex]')]
                      .filter((control) => control.tabIndex > 0 && !control.disabled)
                      .sort((a, b) => a.tabIndex - b.tabIndex)[0];
    if (first)
        first.focus({preventScroll: true});
});

// The width of a text on one line in the font, and a line's height, each
// rounded, measured without laying the page out.
EM_JS(void, MeasureTextInto, (const char* font, const char* text, int* extent), {
    if (!Module.vclCanvas)
        Module.vclCanvas = document.createElement('canvas').getContext('2d');
    const context = Module.vclCanvas;
    context.font = UTF8ToString(font);
    const metrics = context.measureText(UTF8ToString(text));
    HEAP32[extent >> 2] = Math.ceil(metrics.width);
    HEAP32[(extent >> 2) + 1] = Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
});

// clang-format on

} // namespace

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    form->Element.call<void>("remove");
    delete form;
}

Native::TExtent MeasureText(const String& font, const String& text)
{
    int extent[2] = {};
    MeasureTextInto(font.c_str(), text.c_str(), extent);
    return {extent[0], extent[1]};
}

String CssFont(const TNativeForm& form, const TControlFont& font)
{
    return CssFont(form.FontName, font.Height ? *font.Height : form.FontHeight, font.Bold);
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->FontName = row.FontName;
    form->FontHeight = row.Font.Height;
    form->Element = val::take_ownership(MakeForm(row.Name.c_str(), row.Caption.c_str(),
                                                 CssFont(row.FontName, row.Font.Height, row.Font.Bold).c_str(),
                                                 row.ClientWidth, row.ClientHeight));
    return form;
}

// A CSS pixel is a 96th of an inch, whatever the screen: the browser scales
// the page sharply at any zoom, and the design needs no scaling of its own.
int ScreenPixelsPerInch()
{
    return 96;
}

// A line's height in a font: its ascent and descent, each rounded, as the page lays lines out.
int TextHeight(const String& fontName, const TFontDesign& font)
{
    return MeasureText(CssFont(fontName, font.Height, font.Bold), "Hg").Height;
}

TExtent TextExtent(const TNativeForm& form, const TControlFont& font, const String& text)
{
    return MeasureText(CssFont(form, font), text);
}

String FormCaption(const TNativeForm& form)
{
    return form.Element["dataset"]["caption"].isString() ? form.Element["dataset"]["caption"].as<std::string>()
                                                         : String();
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
