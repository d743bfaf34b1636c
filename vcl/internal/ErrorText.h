// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/rtl/SysUtils.h"

// What the error box says for an error, in UTF-8: its message, and a full
// stop when the message's last character comes after "." in the character
// table. A text the message quotes from outside the program is shown so that
// it cannot garble the rest: control characters as visible symbols, set apart
// from the direction of the text around it, and a long one shortened in the
// middle.
String ErrorBoxText(const Exception& error);
