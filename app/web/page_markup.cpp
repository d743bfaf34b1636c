// SPDX-License-Identifier: MIT
// What the page holds of the main form, made by the layer's own code from
// the program's design at build time:
//   page_markup form       the form as the page shows it as it loads, which
//                          the program takes over when it starts;
//   page_markup viewport   the page's viewport;
//   page_markup narrow     the start of the page's rules for a screen
//                          narrower than the form (narrow.css follows).
// A CSS pixel is a 96th of an inch, so the design is laid out as it is.
#include "ui/Unit1Design.h"
#include "vcl/internal/Layout.h"
#include "vcl/web/Markup.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    String markup;
    if (argc == 2 && std::strcmp(argv[1], "form") == 0)
        markup = WaitingFormMarkup(FormRow(Form1Design), ControlLayout(Form1Design));
    else if (argc == 2 && std::strcmp(argv[1], "viewport") == 0)
        markup = ViewportMarkup(FormRow(Form1Design));
    else if (argc == 2 && std::strcmp(argv[1], "narrow") == 0)
        markup = "@media " + NarrowMedia(FormRow(Form1Design)) + " {\n";
    else
        return std::fputs("usage: page_markup form|viewport|narrow\n", stderr), 2;
    return std::fputs(markup.c_str(), stdout) < 0 ? 1 : 0;
}
