// SPDX-License-Identifier: MIT
// A form in a web page: an element of the designed client size holding its
// controls; the page's title is the form's caption. Where the page already
// shows the form, made by its build from the program's design, the program
// takes that element over.
#include "Markup.h"
#include "WebNative.h"

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    vclRemoveForm(form->Element);
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->Row = row;
    form->Element = vclFindForm(row.Name.c_str());
    if (!form->Element)
        form->Element = vclMakeForm(FormMarkup(row, {}).c_str());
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
    return vclLineHeight(CssFont(fontName, font.Height, font.Bold).c_str());
}

String FormCaption(const TNativeForm& form)
{
    return TakeText(vclFormCaption(form.Element));
}

void SetFormCaption(TNativeForm& form, const String& caption)
{
    vclSetFormCaption(form.Element, caption.c_str(), form.Shown);
}

int ClientWidth(const TNativeForm& form)
{
    return vclClientWidth(form.Element);
}

int ClientHeight(const TNativeForm& form)
{
    return vclClientHeight(form.Element);
}

void ShowForm(TNativeForm& form, TNativeControl* focus)
{
    form.Shown = true;
    vclShowForm(form.Element, focus ? focus->PageControl : 0);
}

} // namespace Native
