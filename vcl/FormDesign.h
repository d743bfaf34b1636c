// A form's design as data: the window's properties and one row per control,
// in creation order, with events named by handler. Streamed by TForm.
#pragma once

#include "SysUtils.h"

#include <optional>
#include <vector>

enum class TControlKind { Label, Edit, Button, CheckBox, Memo };

// Height in the platform's sense: negative is the character height in pixels.
struct TFontDesign {
    int Height = -11;
    bool Bold = false;
};

// A control without a font of its own takes its form's.
using TControlFont = std::optional<TFontDesign>;
inline constexpr TControlFont ParentFont = std::nullopt;
inline constexpr TControlFont Bold = TFontDesign{-11, true};

inline constexpr int NoTab = -1;

// What a kind of control has beyond the common columns.
struct TControlOptions {
    bool AutoSize = true;          // labels
    bool WordWrap = false;         // labels
    int MaxLength = 0;             // memo: characters the user may type, 0 for no limit
    bool HorizontalScroll = false; // memo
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
    String OnClick; // handler name, empty for none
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
