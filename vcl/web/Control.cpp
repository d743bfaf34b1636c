// SPDX-License-Identifier: MIT
// The controls: the page's own elements, placed where the design puts them;
// each one created later lies over those before it, as the page paints them
// in their order.
#include "WebNative.h"

#include "vcl/TEdit.h"
#include "vcl/rtl/Unicode.h"

#include <cmath>

namespace {

val Create(const char* tag, const char* className)
{
    val element = Document().call<val>("createElement", val(tag));
    element.set("className", val(className));
    return element;
}

String Pixels(int value)
{
    return std::to_string(value) + "px";
}

// What the user puts into a text box by pasting or dropping is cut at its
// first line break, as the program's writes are.
void CutAtLineBreak(val element)
{
    element.call<void>("addEventListener", val("paste"), Listener([](val event) {
                           const val data = event["clipboardData"];
                           if (data.isNull() || data.isUndefined())
                               return;
                           const String text = data.call<std::string>("getData", val("text/plain"));
                           event.call<void>("preventDefault");
                           Document().call<bool>("execCommand", val("insertText"), val(false), val(FirstLineOf(text)));
                       }));
    element.call<void>("addEventListener", val("drop"), Listener([](val event) {
                           const val data = event["dataTransfer"];
                           if (data.isNull() || data.isUndefined())
                               return;
                           const String text = data.call<std::string>("getData", val("text/plain"));
                           if (FirstLineOf(text) == text)
                               return;
                           event.call<void>("preventDefault");
                           event["target"].call<void>("focus");
                           Document().call<bool>("execCommand", val("insertText"), val(false), val(FirstLineOf(text)));
                       }));
}

void MakeElements(TNativeControl& control)
{
    switch (control.Kind) {
    case TControlKind::Label:
        control.Element = Create("div", "vcl-label");
        control.Caption = control.Element;
        return;
    case TControlKind::Edit:
        control.Element = Create("input", "vcl-edit");
        control.Element.set("type", val("text"));
        control.Element.set("maxLength", val(TEdit::UserTextLimit));
        control.Element.set("spellcheck", val(false));
        control.Element.set("autocomplete", val("off"));
        control.Focusable = control.Element;
        CutAtLineBreak(control.Element);
        control.Element.call<void>("addEventListener", val("input"), Listener([&control](val) {
                                       if (control.TextChange)
                                           control.TextChange();
                                   }));
        return;
    case TControlKind::Button:
        control.Element = Create("button", "vcl-button");
        control.Element.set("type", val("button"));
        control.Focusable = control.Element;
        control.Caption = control.Element;
        control.Element.call<void>("addEventListener", val("click"), Listener([&control](val) {
                                       if (control.Click)
                                           control.Click();
                                   }));
        return;
    case TControlKind::CheckBox: {
        control.Element = Create("label", "vcl-checkbox");
        control.Focusable = Create("input", "");
        control.Focusable.set("type", val("checkbox"));
        control.Caption = Create("span", "");
        control.Element.call<void>("appendChild", control.Focusable);
        control.Element.call<void>("appendChild", control.Caption);
        // The box has toggled by the time its change is told, however that came.
        control.Focusable.call<void>("addEventListener", val("change"), Listener([&control](val) {
                                         if (control.Click)
                                             control.Click();
                                     }));
        return;
    }
    case TControlKind::Memo:
        control.Element = Create("textarea", "vcl-memo");
        control.Element.set("wrap", val("off"));
        control.Element.set("spellcheck", val(false));
        control.Focusable = control.Element;
        return;
    }
    throw Exception("Unknown control kind");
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
    control->Number = ++form.ControlCount;
    MakeElements(*control);
    form.Element.call<void>("appendChild", control->Element);
    return control;
}

TBounds Bounds(const TNativeControl& control)
{
    const val style = control.Element["style"];
    const auto pixels = [&](const char* side) { return std::atoi(style[side].as<std::string>().c_str()); };
    return {pixels("left"), pixels("top"), pixels("width"), pixels("height")};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    val style = control.Element["style"];
    style.set("left", val(Pixels(bounds.Left)));
    style.set("top", val(Pixels(bounds.Top)));
    style.set("width", val(Pixels(bounds.Width)));
    style.set("height", val(Pixels(bounds.Height)));
}

bool Enabled(const TNativeControl& control)
{
    return control.Focusable.isUndefined() || !control.Focusable["disabled"].as<bool>();
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    if (!control.Focusable.isUndefined())
        control.Focusable.set("disabled", val(!enabled));
}

void SetName(TNativeControl& control, const String& name)
{
    control.Element["dataset"].set("name", val(name));
}

void SetFont(TNativeControl& control, const TControlFont& font)
{
    const TNativeForm& form = *control.Form;
    control.Font = CssFont(form.FontName, font.Height ? *font.Height : form.FontHeight, font.Bold);
    control.Element["style"].set("font", val(control.Font));
    // Wine's bold Tahoma has the bold advances but outlines of regular
    // weight; a thin stroke around them makes the heading look bold.
    control.Element["classList"].call<void>("toggle", val("vcl-bold"), val(font.Bold));
}

void SetTabStop(TNativeControl& control, bool tabStop)
{
    if (!control.Focusable.isUndefined() && !tabStop)
        control.Focusable.set("tabIndex", val(-1));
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
        control.Element.set("value", val(text));
        if (control.TextChange)
            control.TextChange();
        return;
    }
    control.Caption.set("textContent", val(text));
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
    control.Focusable.call<void>("setAttribute", val("aria-label"), val(name));
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    control.Focusable.call<void>("setAttribute", val("aria-description"), val(description));
}

} // namespace Native
