// SPDX-License-Identifier: MIT
// The contract's other half: all that the shared layer gives a half of the
// layer. (What a half gives the layer is Native.h.) A half includes these
// headers, vcl/rtl/ and its own, and nothing else of the layer.
//
// Besides what is declared here, the layer gives a half:
// - the handlers of OnClick and OnTextChange (Native.h), which never throw:
//   they show what escapes the program's handler themselves;
// - from the build, as compile definitions of the half's sources:
//   RECOGNIZER_APP_ID, the program's name among the desktop's programs
//   ("org.recognizer.Recognizer"), and RECOGNIZER_FONT_DIR, the folder of the
//   design's font files where the system has them (Debian's fonts-wine), for
//   a half whose window system does not find them itself.
#pragma once

#include "vcl/rtl/TextBox.h"

#include <exception>

namespace Layer {

// The guard of every entry from the window system into the program's code:
// a window procedure, an event of the page, a call of a toolkit's. Whatever
// the entry throws goes here and no further, so that nothing thrown crosses
// into the window system: an error is shown in the error box, a silent abort
// ignored. It never throws.
void HandleException(std::exception_ptr error) noexcept;

// The most characters a user may put into a text box (vcl/rtl/TextBox.h).
inline constexpr int UserTextLimit = TextBoxUserLimit;

// The program's icon is a resource of this name, which the program's build
// gives in the window system's own form (the Windows resources of
// app/win32/; Qt's resources under the prefix "/MAINICON" in app/qt/), in
// the sizes of app/icons/sizes that its window's title bar, task bar and
// switcher draw: on a Linux desktop those up to 64 pixels, the larger ones
// being the desktop entry's, installed beside it.
inline constexpr char ProgramIcon[] = "MAINICON";

} // namespace Layer
