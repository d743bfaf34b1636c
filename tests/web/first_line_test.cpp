// SPDX-License-Identifier: MIT
// The page's cut of what is pasted into a text box breaks at each of the
// run-time's line breaks, as every other half does: its script has them
// from the run-time's table, written in by its build.
#include "tests/vcl/TestForm.h"
#include "vcl/rtl/Unicode.h"

#include <gtest/gtest.h>

namespace {

TEST_F(FormTest, APasteIsCutAtEachOfTheRunTimesLineBreaks)
{
    for (char32_t lineBreak : LineBreaks) {
        SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(lineBreak)));
        Driver::SetClipboardText("Нос" + Utf32ToUtf8(std::u32string(1, lineBreak)) + "Хвост");
        Driver::Focus(*form->Edit);
        Driver::Press(Driver::Key::SelectAll);
        Driver::Press(Driver::Key::Paste);
        EXPECT_EQ(form->Edit->Text(), "Нос");
    }
}

} // namespace
