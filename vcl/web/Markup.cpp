// SPDX-License-Identifier: MIT
// Each kind of control is one of the page's own elements: a label a <div>,
// a text box an <input>, a button a <button>, a check box a <label> holding
// its <input> and its caption, the memo a <textarea>. The one that takes the
// focus has the tab index of the control's place in the tab order; the
// elements lie over each other in their order, as the page paints them.
#include "Markup.h"

#include "vcl/contract/Layer.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The text as the page's markup has it, inside an element or in quotes.
String Escaped(std::string_view text)
{
    String escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

String Attribute(std::string_view name, std::string_view value)
{
    return " " + String(name) + "=\"" + Escaped(value) + "\"";
}

String Pixels(int value)
{
    return std::to_string(value) + "px";
}

// Where the form is laid out in one column, its text is this large (CSS
// pixels): what a phone's user reads without zooming in.
constexpr int NarrowTextSize = 16;

// A size of the design where the form is laid out in one column: in the
// proportion of the form's text there to its text in the design.
String Narrowed(const Native::TFormRow& form, int size)
{
    return "calc(" + Pixels(std::abs(size)) + " * " + std::to_string(NarrowTextSize) + " / " +
           std::to_string(std::abs(form.Font.Height)) + ")";
}

// The style's properties (vcl.css) are its designed place, its size unless
// it takes its caption's, its own font if it has one; and where the form is
// laid out in one column (narrow.css), its place in it, its font's size
// there and, for the memo, its height, which keeps its lines.
String Style(const Native::TFormRow& form, const Native::TControlRow& row)
{
    String style = "--vcl-left:" + Pixels(row.Bounds.Left) + ";--vcl-top:" + Pixels(row.Bounds.Top);
    if (!row.AutoSize)
        style += ";--vcl-width:" + Pixels(row.Bounds.Width) + ";--vcl-height:" + Pixels(row.Bounds.Height);
    if (!row.Font.IsParentFont()) {
        const int height = row.Font.Height.value_or(form.Font.Height);
        style += ";--vcl-font:" + CssFont(form.FontName, height, row.Font.Bold) +
                 ";--vcl-narrow-font-size:" + Narrowed(form, height);
    }
    style += ";--vcl-flow:" + std::to_string(row.FlowPosition);
    if (row.Kind == TControlKind::Memo)
        style += ";--vcl-narrow-height:" + Narrowed(form, row.Bounds.Height);
    return style;
}

// Wine's bold Tahoma has the bold advances but outlines of regular weight; a
// thin stroke around them (vcl-bold) makes the text look bold.
String Classes(const char* kind, const Native::TControlRow& row)
{
    String classes = kind;
    if (row.Font.Bold)
        classes += " vcl-bold";
    if (row.AutoSize)
        classes += " vcl-auto";
    if (row.Kind == TControlKind::Label && row.WordWrap)
        classes += " vcl-wrap";
    return classes;
}

// How the element that takes the focus is reached: Tab visits the page's
// elements in their order, which is the rows' when the tab column follows the
// rows; else by their tab indices. One that Tab does not visit has -1.
struct TTabbing {
    const Native::TControlRow* First; // the one that Tab reaches first
    bool InRowOrder;
};

TTabbing TabbingOf(const std::vector<Native::TControlRow>& rows)
{
    TTabbing tabbing{nullptr, true};
    int last = -1;
    for (const Native::TControlRow& row : rows) {
        if (row.TabPosition == NoTab)
            continue;
        tabbing.InRowOrder = tabbing.InRowOrder && row.TabPosition > last;
        last = row.TabPosition;
        if (row.Enabled && (!tabbing.First || row.TabPosition < tabbing.First->TabPosition))
            tabbing.First = &row;
    }
    return tabbing;
}

// What the element that takes the focus has: how Tab reaches it, whether it
// takes the focus once the page has painted (waiting.js) and whether it is
// enabled, and what assistive technology is told of it.
String FocusAttributes(const Native::TControlRow& row, const TTabbing& tabbing, bool focused)
{
    String attributes;
    if (row.TabPosition == NoTab)
        attributes = Attribute("tabindex", "-1");
    else if (!tabbing.InRowOrder)
        attributes = Attribute("tabindex", std::to_string(row.TabPosition + 1));
    if (focused)
        attributes += " data-vcl-autofocus";
    if (!row.Enabled)
        attributes += " disabled";
    if (row.AccessibleName)
        attributes += Attribute("aria-label", *row.AccessibleName);
    if (row.AccessibleDescription)
        attributes += Attribute("aria-description", *row.AccessibleDescription);
    return attributes;
}

String ControlMarkup(const Native::TFormRow& form, const Native::TControlRow& row, const TTabbing& tabbing,
                     bool focused)
{
    const String placed = Attribute("data-name", row.Name) + Attribute("style", Style(form, row));
    switch (row.Kind) {
    case TControlKind::Label:
        return "<div" + Attribute("class", Classes("vcl-label", row)) + placed + ">" + Escaped(row.Text) + "</div>";
    case TControlKind::Edit:
        return "<input" + Attribute("class", Classes("vcl-edit", row)) + placed + " type=\"text\"" +
               Attribute("maxlength", std::to_string(Layer::UserTextLimit)) +
               " spellcheck=\"false\" autocomplete=\"off\"" + Attribute("value", row.Text) +
               FocusAttributes(row, tabbing, focused) + ">";
    case TControlKind::Button:
        return "<button" + Attribute("class", Classes("vcl-button", row)) + placed + " type=\"button\"" +
               FocusAttributes(row, tabbing, focused) + ">" + Escaped(row.Text) + "</button>";
    case TControlKind::CheckBox:
        return "<label" + Attribute("class", Classes("vcl-checkbox", row)) + placed + "><input type=\"checkbox\"" +
               FocusAttributes(row, tabbing, focused) + "><span>" + Escaped(row.Text) + "</span></label>";
    case TControlKind::Memo: {
        String memo = "<textarea" + Attribute("class", Classes("vcl-memo", row)) + placed;
        if (row.MaxLength > 0)
            memo += Attribute("maxlength", std::to_string(row.MaxLength));
        if (row.HorizontalScroll)
            memo += " data-scroll=\"horizontal\"";
        // The page leaves out a line break that opens a text area's text.
        return memo + " spellcheck=\"false\"" + FocusAttributes(row, tabbing, focused) + ">\n" + Escaped(row.Text) +
               "</textarea>";
    }
    }
    throw Exception("Unknown control kind");
}

String FormStart(const Native::TFormRow& form, const String& mark, bool waiting)
{
    return "<div" + Attribute("class", waiting ? "vcl-form vcl-waiting" : "vcl-form") +
           Attribute("data-name", form.Name) + Attribute("data-caption", form.Caption) +
           Attribute("data-design", mark) +
           Attribute("style", "--vcl-form-font:" + CssFont(form.FontName, form.Font.Height, form.Font.Bold) +
                                  ";--vcl-form-width:" + Pixels(form.ClientWidth) +
                                  ";--vcl-form-height:" + Pixels(form.ClientHeight) +
                                  ";--vcl-narrow-font-size:" + Narrowed(form, form.Font.Height)) +
           (waiting ? " aria-busy=\"true\"" : " hidden") + ">";
}

String Markup(const Native::TFormRow& form, const std::vector<Native::TControlRow>& rows, bool waiting)
{
    const TTabbing tabbing = TabbingOf(rows);
    // Shown as the page loads, the control that Tab reaches first takes the focus.
    const Native::TControlRow* focused = waiting ? tabbing.First : nullptr;
    String markup = FormStart(form, DesignMark(form, rows), waiting);
    for (const Native::TControlRow& row : rows)
        markup += ControlMarkup(form, row, tabbing, &row == focused);
    return markup + "</div>";
}

// FNV-1a, 64 bits, of the values one after the other: enough to tell one
// design from another.
class Hash
{
public:
    Hash& operator<<(std::string_view text)
    {
        for (unsigned char c : text)
            Add(c);
        Add(0);
        return *this;
    }
    Hash& operator<<(int value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            Add(static_cast<unsigned char>(static_cast<unsigned>(value) >> shift));
        return *this;
    }
    Hash& operator<<(const String& text) { return *this << std::string_view(text); }
    Hash& operator<<(const std::optional<String>& text) { return text ? *this << 1 << *text : *this << 0; }

    String Hex() const
    {
        static constexpr char Digits[] = "0123456789abcdef";
        String hex(16, '0');
        std::uint64_t value = value_;
        for (int i = 15; i >= 0; --i, value >>= 4)
            hex[static_cast<std::size_t>(i)] = Digits[value & 15];
        return hex;
    }

private:
    void Add(unsigned char c)
    {
        value_ ^= c;
        value_ *= 1099511628211u;
    }

    std::uint64_t value_ = 14695981039346656037u;
};

} // namespace

String DesignMark(const Native::TFormRow& form, const std::vector<Native::TControlRow>& rows)
{
    Hash hash;
    hash << form.Name << form.Caption << form.ClientWidth << form.ClientHeight << form.FontName << form.Font.Height
         << form.Font.Bold;
    for (const Native::TControlRow& row : rows)
        hash << static_cast<int>(row.Kind) << row.Name << row.Bounds.Left << row.Bounds.Top << row.Bounds.Width
             << row.Bounds.Height << row.AutoSize << row.Text << row.Font.Height.value_or(0) << row.Font.Bold
             << row.TabPosition << row.Enabled << row.WordWrap << row.MaxLength << row.HorizontalScroll
             << row.AccessibleName << row.AccessibleDescription << row.FlowPosition;
    return hash.Hex();
}

String FormMarkup(const Native::TFormRow& form, const std::vector<Native::TControlRow>& rows)
{
    return Markup(form, rows, false);
}

String WaitingFormMarkup(const Native::TFormRow& form, const std::vector<Native::TControlRow>& rows)
{
    return Markup(form, rows, true);
}

String ViewportMarkup(const Native::TFormRow& /*form*/)
{
    return "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
}

String NarrowMedia(const Native::TFormRow& form)
{
    return "(width < " + Pixels(form.ClientWidth) + ")";
}

String CssFont(const String& face, int height, bool bold)
{
    return String(bold ? "bold " : "") + std::to_string(height < 0 ? -height : height) + "px \"" + face +
           "\", sans-serif";
}
