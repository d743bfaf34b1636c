// SPDX-License-Identifier: MIT
// Labels: text on the form's background.
#include "WebNative.h"

#include <cmath>

namespace Native {

void SetWordWrap(TNativeControl& label, bool wordWrap)
{
    label.Element["style"].set("whiteSpace", val(wordWrap ? "pre-wrap" : "pre"));
}

// Measured in the label's font without laying the page out.
TExtent TextExtent(const TNativeControl& label, const String& text)
{
    static val context = val::undefined();
    if (context.isUndefined())
        context = Document().call<val>("createElement", val("canvas")).call<val>("getContext", val("2d"));
    const TNativeForm& form = *label.Form;
    context.set("font", val(label.Font.empty() ? CssFont(form.FontName, form.FontHeight, false) : label.Font));
    const val metrics = context.call<val>("measureText", val(text));
    return {static_cast<int>(std::ceil(metrics["width"].as<double>())),
            static_cast<int>(std::lround(metrics["fontBoundingBoxAscent"].as<double>()) +
                             std::lround(metrics["fontBoundingBoxDescent"].as<double>()))};
}

} // namespace Native
