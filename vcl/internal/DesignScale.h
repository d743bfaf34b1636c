// SPDX-License-Identifier: MIT
// Laying out a design made at one pixels-per-inch setting on a screen with
// another: font heights by the ratio of the settings, then places, sizes and
// the client area by the ratio of the text heights that result.
#pragma once

#include "vcl/rtl/FormDesign.h"

#include <functional>

// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator);

// The height of a line of text in a font of the design, as the window system measures it.
using TTextHeight = std::function<int(const TFontDesign& font)>;

// Whether the design is laid out for a screen of the given setting as it is:
// the settings agree, or the screen's is unknown (0).
bool IsLaidOutFor(const TFormDesign& design, int screenPixelsPerInch);

// The design as it is laid out on a screen of the given setting.
TFormDesign ScaleDesign(const TFormDesign& design, int screenPixelsPerInch, const TTextHeight& textHeight);
