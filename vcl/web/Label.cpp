// SPDX-License-Identifier: MIT
// Labels: a <div> of the caption, those that wrap it on as many lines as
// their width needs marked so (vcl-wrap).
#include "WebKind.h"

namespace {

String LabelMarkup(const TElementDesign& design)
{
    String classes = Classes("vcl-label", design.Row);
    if (design.Row.WordWrap)
        classes += " vcl-wrap";
    return "<div" + Attribute("class", classes) + Placed(design) + ">" + Escaped(design.Row.Text) + "</div>";
}

} // namespace

const TWebKind WebLabel{LabelMarkup, false};
