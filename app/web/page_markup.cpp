// SPDX-License-Identifier: MIT
// Writes the main form as the page's markup, laid out and made by the
// layer's own code from the program's design, for the page to show as it
// loads; the program takes it over when it starts. A CSS pixel is a 96th of
// an inch, so the design is laid out as it is.
#include "ui/Unit1Design.h"
#include "vcl/internal/Layout.h"
#include "vcl/web/Markup.h"

#include <cstdio>

int main()
{
    const String markup = WaitingFormMarkup(FormRow(Form1Design), ControlRows(Form1Design));
    return std::fputs(markup.c_str(), stdout) < 0 ? 1 : 0;
}
