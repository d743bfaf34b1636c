// SPDX-License-Identifier: MIT
// Buttons: a <button> of the caption; Enter and Space on it are the page's own.
#include "WebKind.h"

namespace {

String ButtonMarkup(const TElementDesign& design)
{
    return "<button" + Attribute("class", Classes("vcl-button", design.Row)) + Placed(design) + " type=\"button\"" +
           FocusAttributes(design) + ">" + Escaped(design.Row.Text) + "</button>";
}

} // namespace

const TWebKind WebButton{ButtonMarkup, false};
