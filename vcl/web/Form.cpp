// SPDX-License-Identifier: MIT
// A form in a web page: an element of the designed client size holding its
// controls; the page's title is the form's caption.
#include "WebNative.h"

#include <cmath>

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    form->Element.call<void>("remove");
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm()
{
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->Element = Document().call<val>("createElement", val("div"));
    form->Element.set("className", val("vcl-form"));
    form->Element["style"].set("display", val("none"));
    Document()["body"].call<void>("appendChild", form->Element);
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
    static val context = val::undefined();
    if (context.isUndefined())
        context = Document().call<val>("createElement", val("canvas")).call<val>("getContext", val("2d"));
    context.set("font", val(CssFont(fontName, font.Height, font.Bold)));
    const val metrics = context.call<val>("measureText", val("Hg"));
    return static_cast<int>(std::lround(metrics["fontBoundingBoxAscent"].as<double>()) +
                            std::lround(metrics["fontBoundingBoxDescent"].as<double>()));
}

void SetUpForm(TNativeForm& form, const TFormDesign& laidOut)
{
    form.FontName = laidOut.FontName;
    form.FontHeight = laidOut.Font.Height;
    form.Element["dataset"].set("name", val(laidOut.Name));
    val style = form.Element["style"];
    style.set("font", val(CssFont(laidOut.FontName, laidOut.Font.Height, laidOut.Font.Bold)));
    style.set("width", val(std::to_string(laidOut.ClientWidth) + "px"));
    style.set("height", val(std::to_string(laidOut.ClientHeight) + "px"));
}

// The page visits the controls in the order of their tab indices.
void FinishForm(TNativeForm& /*form*/, const std::vector<TNativeControl*>& tabOrder)
{
    for (std::size_t i = 0; i < tabOrder.size(); ++i)
        tabOrder[i]->Focusable.set("tabIndex", val(static_cast<int>(i) + 1));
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

// The first control in the tab order that can take the focus takes it, as in a dialog.
void ShowForm(TNativeForm& form)
{
    form.Shown = true;
    form.Element["style"].set("display", val("block"));
    Document().set("title", val(FormCaption(form)));
    for (int position = 1;; ++position) {
        const val control =
            form.Element.call<val>("querySelector", val("[tabindex=\"" + std::to_string(position) + "\"]"));
        if (control.isNull())
            break;
        if (!control["disabled"].as<bool>()) {
            control.call<void>("focus");
            break;
        }
    }
}

} // namespace Native
