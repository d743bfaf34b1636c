// SPDX-License-Identifier: MIT
// A design's fonts in Qt, and the design laid out for a screen by Qt's measure.
#pragma once

#include "vcl/DesignScale.h"

#include <QFont>
#include <QString>

// The font as the design names it, at its height in pixels.
QFont DesignFont(const QString& family, const TFontDesign& design);

TFormDesign ScaleDesign(const TFormDesign& design, const QString& fontFamily, int screenPixelsPerInch);
