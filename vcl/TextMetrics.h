#pragma once

class QFont;

// Line metrics as the original window system computes them: from the font's
// Windows ascent and descent, each rounded at the pixel size. Qt prefers the
// typographic metrics when a font asks for them, which makes Tahoma's lines
// two pixels shorter than the design expects.
struct TTextMetrics {
    int Ascent;
    int Descent;
    int Height() const { return Ascent + Descent; }
};

TTextMetrics PlatformTextMetrics(const QFont& font);
