// SPDX-License-Identifier: MIT
// Each kind of control is one of the page's own elements (its file says
// which: WebKind.h). The one that takes the focus has the tab index of the
// control's place in the tab order; the elements lie over each other in
// their order, as the page paints them.
#include "Markup.h"

#include "WebKind.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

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

const TWebKind& WebKindOf(TControlKind kind)
{
    // In the order of TControlKind.
    static const TWebKind* const Kinds[] = {&WebLabel, &WebEdit, &WebButton, &WebCheckBox, &WebMemo};
    return *Kinds[static_cast<std::size_t>(kind)];
}

namespace {

String Pixels(int value)
{
    return std::to_string(value) + "px";
}

// Where the form is laid out in one column, its text is this large (CSS
// pixels): what a phone's user reads without zooming in.
constexpr int NarrowTextSize = 16;

// The page's elements are in the rows' order: it is the tab order where the
// tab order is the rows'.
TTabbing TabbingOf(const Native::TControlLayout& layout)
{
    const auto& order = layout.TabOrder;
    return {layout.FirstFocus ? &layout.Rows[*layout.FirstFocus] : nullptr, std::is_sorted(order.begin(), order.end())};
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

String Markup(const Native::TFormRow& form, const Native::TControlLayout& layout, bool waiting)
{
    const TTabbing tabbing = TabbingOf(layout);
    // Shown as the page loads, the layout's first to take the focus takes it.
    const Native::TControlRow* focused = waiting ? tabbing.First : nullptr;
    String markup = FormStart(form, DesignMark(form, layout.Rows), waiting);
    for (const Native::TControlRow& row : layout.Rows)
        markup += WebKindOf(row.Kind).Markup(TElementDesign{form, row, tabbing, &row == focused});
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

// A size of the design where the form is laid out in one column: in the
// proportion of the form's text there to its text in the design.
String Narrowed(const Native::TFormRow& form, int size)
{
    return "calc(" + Pixels(std::abs(size)) + " * " + std::to_string(NarrowTextSize) + " / " +
           std::to_string(std::abs(form.Font.Height)) + ")";
}

// The style's properties (vcl.css) are its designed place, its size unless
// it takes its caption's, its own font if it has one; and where the form is
// laid out in one column (narrow.css), its place in it and its font's size
// there; then the kind's own.
String Placed(const TElementDesign& design, std::string_view kindStyle)
{
    const Native::TControlRow& row = design.Row;
    String style = "--vcl-left:" + Pixels(row.Bounds.Left) + ";--vcl-top:" + Pixels(row.Bounds.Top);
    if (!row.AutoSize)
        style += ";--vcl-width:" + Pixels(row.Bounds.Width) + ";--vcl-height:" + Pixels(row.Bounds.Height);
    if (!row.Font.IsParentFont()) {
        const int height = row.Font.Height.value_or(design.Form.Font.Height);
        style += ";--vcl-font:" + CssFont(design.Form.FontName, height, row.Font.Bold) +
                 ";--vcl-narrow-font-size:" + Narrowed(design.Form, height);
    }
    style += ";--vcl-flow:" + std::to_string(row.FlowPosition);
    if (!kindStyle.empty())
        style += ";" + String(kindStyle);
    return Attribute("data-name", row.Name) + Attribute("style", style);
}

// Wine's bold Tahoma has the bold advances but outlines of regular weight; a
// thin stroke around them (vcl-bold) makes the text look bold.
String Classes(std::string_view kindClass, const Native::TControlRow& row)
{
    String classes(kindClass);
    if (row.Font.Bold)
        classes += " vcl-bold";
    if (row.AutoSize)
        classes += " vcl-auto";
    return classes;
}

// Whether it takes the focus once the page has painted is waiting.js's to do.
String FocusAttributes(const TElementDesign& design)
{
    const Native::TControlRow& row = design.Row;
    String attributes;
    if (row.TabPosition == NoTab)
        attributes = Attribute("tabindex", "-1");
    else if (!design.Tabbing.InRowOrder)
        attributes = Attribute("tabindex", std::to_string(row.TabPosition + 1));
    if (design.Focused)
        attributes += " data-vcl-autofocus";
    if (!row.Enabled)
        attributes += " disabled";
    if (row.AccessibleName)
        attributes += Attribute("aria-label", *row.AccessibleName);
    if (row.AccessibleDescription)
        attributes += Attribute("aria-description", *row.AccessibleDescription);
    return attributes;
}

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

String FormMarkup(const Native::TFormRow& form, const Native::TControlLayout& layout)
{
    return Markup(form, layout, false);
}

String WaitingFormMarkup(const Native::TFormRow& form, const Native::TControlLayout& layout)
{
    return Markup(form, layout, true);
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
