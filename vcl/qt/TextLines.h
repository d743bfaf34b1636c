// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text up to its first line break: CR, LF, the Unicode line and paragraph
// separators, and the two marks that a text document also breaks lines at.
QString FirstLineOf(const QString& text);
