// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/rtl/SysUtils.h"

// The default title of an application: the program file's name after the
// last "/" or "\", cut before its first full stop, in lower case after its
// first character.
String TitleFromProgramFile(const String& path);
