// SPDX-License-Identifier: MIT
// Check boxes: a <label> holding the check box's <input> and its caption,
// so that a click anywhere on it toggles it.
#include "WebKind.h"

namespace {

String CheckBoxMarkup(const TElementDesign& design)
{
    return "<label" + Attribute("class", Classes("vcl-checkbox", design.Row)) + Placed(design) +
           "><input type=\"checkbox\"" + FocusAttributes(design) + "><span>" + Escaped(design.Row.Text) +
           "</span></label>";
}

} // namespace

const TWebKind WebCheckBox{CheckBoxMarkup, false};
