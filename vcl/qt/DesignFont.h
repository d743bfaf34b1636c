// SPDX-License-Identifier: MIT
// A design's fonts in Qt.
#pragma once

#include "vcl/rtl/FormDesign.h"

#include <QFont>
#include <QString>

// The font as the design names it, at its height in pixels.
QFont DesignFont(const QString& family, const TFontDesign& design);
