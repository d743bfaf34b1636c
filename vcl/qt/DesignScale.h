// SPDX-License-Identifier: MIT
// Laying out a design made at one pixels-per-inch setting on a screen with
// another: font heights by the ratio of the settings, then places, sizes and
// the client area by the ratio of the text heights that result.
#pragma once

#include "vcl/rtl/FormDesign.h"

#include <QFont>
#include <QString>

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator);

// The font as the design names it, at its height in pixels.
QFont DesignFont(const QString& family, const TFontDesign& design);

// The design as it is laid out on a screen of the given setting; the same
// design when the settings agree or the screen's is unknown (0).
TFormDesign ScaleDesign(const TFormDesign& design, const QString& fontFamily, int screenPixelsPerInch);
