#pragma once

#include "SysUtils.h"

class QWidget;

// The message as the box shows it: a full stop is added when the last
// character comes after "." in the character table.
String ErrorBoxText(const String& message);

// A modal box with the error icon and one OK button; returns when it is closed.
void ShowErrorBox(QWidget* parent, const String& title, const String& message);
