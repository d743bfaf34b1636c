// SPDX-License-Identifier: MIT
// A form and its controls as the page's markup, made from their rows: what
// the program makes at run time, and what the page's build makes of the
// program's design, so that the page shows the form as it loads and the
// program takes the same elements over when it starts. Nothing here needs a
// page: it is text.
#pragma once

#include "vcl/contract/Native.h"

#include <cstdint>
#include <vector>

// The form's element with its controls, hidden until the program shows it.
String FormMarkup(const Native::TFormRow& form, const Native::TControlLayout& layout);

// The form as a page shows it before the program runs: shown, with the focus
// on the layout's first to take it (FirstFocus), and busy (its pointer, and
// aria-busy for assistive technology) until the program has taken it over;
// the page's script right after it (waiting.js) keeps what the user does
// meanwhile for the program.
String WaitingFormMarkup(const Native::TFormRow& form, const Native::TControlLayout& layout);

// What the form's element carries of its rows (its data-design), so that the
// program takes over only elements made from the rows it has: a hash of all
// that the rows hold.
String DesignMark(const Native::TFormRow& form, const std::vector<Native::TControlRow>& rows);

// The page's viewport for a page of this form: as wide as the screen, in CSS
// pixels; the user may zoom.
String ViewportMarkup(const Native::TFormRow& form);

// The media condition of a screen narrower than the form, where its
// controls are laid out in one column (narrow.css).
String NarrowMedia(const Native::TFormRow& form);

// The CSS font of a design's face at a height in pixels, bold or not.
String CssFont(const String& face, int height, bool bold);
