// SPDX-License-Identifier: MIT
// What each window system's half of the layer gives the code the halves
// share, besides the native parts of the component classes.
#pragma once

#include "rtl/SysUtils.h"

class TForm;

// The full path of the running program's file.
String ProgramFilePath();

// A modal box with the error icon and one OK button, over the active window
// or else over `owner` (which may be null); returns when it is closed.
void ShowErrorBox(const TForm* owner, const String& title, const Exception& error);

// The default title: the program file's name after the last "/" or "\",
// cut before its first full stop, in lower case after its first character.
String TitleFromProgramFile(const String& path);
