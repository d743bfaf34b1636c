// SPDX-License-Identifier: MIT
// The error box: a modal dialog of the page, made from the page's template
// of it (error-box.html). It opens after its handler has ended and asks
// nothing back; while it is open the form takes no input. Errors that come
// while it is open are shown one after the other.
#include "WebNative.h"

namespace Native {

void ShowErrorBox(const TNativeForm* /*owner*/, const String& title, const String& text)
{
    vclShowError(title.c_str(), text.c_str());
}

} // namespace Native
