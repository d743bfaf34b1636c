// SPDX-License-Identifier: MIT
#pragma once

class QFont;

// Line metrics from the font's Windows ascent and descent, each rounded at
// the pixel size: the metrics a form design counts in (a line of 8-point
// Tahoma is 13 pixels high). Qt prefers a font's typographic metrics where
// the font asks for them, and those make Tahoma's lines two pixels shorter.
struct TTextMetrics {
    int Ascent;
    int Descent;
    int Height() const { return Ascent + Descent; }
};

TTextMetrics DesignTextMetrics(const QFont& font);
