// How a design made at one pixels-per-inch setting is laid out on a screen
// with another: font heights by the ratio of the settings, then places and
// sizes by the ratio of the text heights that result.
#pragma once

#include "FormDesign.h"

#include <QFont>
#include <QString>

// Rounds half away from zero, as the platform's integer scaling does.
int MulDiv(int value, int numerator, int denominator);

struct TDesignScale {
    QString FontFamily;
    int ScreenPixelsPerInch = 96;
    int DesignPixelsPerInch = 96;
    int ScreenTextHeight = 13;
    int DesignTextHeight = 13;

    int FontHeight(int designHeight) const { return MulDiv(designHeight, ScreenPixelsPerInch, DesignPixelsPerInch); }
    int Size(int designValue) const { return MulDiv(designValue, ScreenTextHeight, DesignTextHeight); }
    QFont Font(const TFontDesign& design) const;
};

// The font as the design names it, at its design height and before any scaling.
QFont DesignFont(const QString& family, const TFontDesign& design);

TDesignScale MakeDesignScale(const TFormDesign& design, int screenPixelsPerInch);
