// SPDX-License-Identifier: MIT
#include "tests/support/qt/QtObjects.h"
#include "tests/vcl/TestForm.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Checks that a caption that looks like markup, "<b>a&b</b>", stays literal in the component, and
// that assistive technology gets the same characters, tags and ampersand included, as static text.
TEST_F(FormTest, LabelShowsItsCaptionAsPlainText)
{
    auto* label = static_cast<QLabel*>(WidgetOf(*form->Caption));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->Caption->Caption(), "<b>a&b</b>");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "<b>a&b</b>");
}

} // namespace
