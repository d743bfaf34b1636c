// SPDX-License-Identifier: MIT
// Text boxes: an <input> that takes at most the user's text limit. A text
// box forgets what the user could undo when the program writes its value,
// and tells of the change as the user's typing does.
#include "WebKind.h"

#include "vcl/contract/Layer.h"

namespace {

String EditMarkup(const TElementDesign& design)
{
    return "<input" + Attribute("class", Classes("vcl-edit", design.Row)) + Placed(design) + " type=\"text\"" +
           Attribute("maxlength", std::to_string(Layer::UserTextLimit)) + " spellcheck=\"false\" autocomplete=\"off\"" +
           Attribute("value", design.Row.Text) + FocusAttributes(design) + ">";
}

} // namespace

const TWebKind WebEdit{EditMarkup, true};
