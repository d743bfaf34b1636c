// SPDX-License-Identifier: MIT
// A form's design as data: the window's properties and one row per control,
// in creation order, with events named by handler. Read by TForm.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <optional>
#include <vector>

enum class TControlKind { Label, Edit, Button, CheckBox, Memo };

// A font height as a design gives it: negative is the character height in pixels.
struct TFontDesign {
    int Height = -11;
    bool Bold = false;
};

// A control's font is its form's, possibly bold, possibly of a height of its own.
struct TControlFont {
    std::optional<int> Height; // none: the form's
    bool Bold = false;

    bool IsParentFont() const { return !Height && !Bold; }
};

inline constexpr TControlFont ParentFont{};
inline constexpr TControlFont Bold{std::nullopt, true};
constexpr TControlFont BoldOfHeight(int height)
{
    return {height, true};
}

inline constexpr int NoTab = -1;

// What a kind of control has beyond the common columns, and what few rows set.
struct TControlOptions {
    bool AutoSize = true;          // labels
    bool WordWrap = false;         // labels
    int MaxLength = 0;             // memo: characters the user may type, 0 for no limit
    bool HorizontalScroll = false; // memo
    String DescribedBy = {};       // check boxes: the text box whose text describes them to assistive technology
    String NameWithoutLabel = {};  // what names the control while the caption of its label is empty
    bool Enabled = true;
};

struct TControlDesign {
    String Name;
    TControlKind Kind;
    int Left, Top, Width, Height;
    String Text; // caption, text, or the memo's lines separated by "\n"
    TControlFont Font;
    int TabOrder;
    int Tag;
    String OnClick;         // handler name, empty for none
    String LabelledBy = {}; // the label whose caption names the control to assistive technology, empty for none
    TControlOptions Options = {};
};

struct TFormDesign {
    String Name;
    String Caption;
    int ClientWidth, ClientHeight;
    String FontName;
    TFontDesign Font;
    int PixelsPerInch;
    int TextHeight;
    String OnCreate;
    std::vector<TControlDesign> Controls;
};
