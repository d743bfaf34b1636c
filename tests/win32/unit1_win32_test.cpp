// SPDX-License-Identifier: MIT
// The main window's keyboard where the Windows program follows the component
// library's forms rather than what Qt's widgets do of their own.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/win32/Win32Objects.h"

namespace {

using MainWindowKeyboard = MainWindowFixture;

// An arrow key on a button or a check box moves through the tab column, as
// Tab does; in a text box it moves the caret.
TEST_F(MainWindowKeyboard, ArrowKeysFollowTheTabColumnWhereTheControlDoesNotTakeThem)
{
    Driver::Focus(*form->CheckBox1);
    Driver::Press(Driver::Key::Right);
    EXPECT_EQ(Driver::FocusedControl(), "CheckBox2");
    Driver::Press(Driver::Key::Left);
    Driver::Press(Driver::Key::Left);
    EXPECT_EQ(Driver::FocusedControl(), "Button2");
    EXPECT_FALSE(Driver::ShownChecked(*form->CheckBox1));

    Driver::Focus(*form->Edit1);
    Driver::Press(Driver::Key::Right);
    EXPECT_EQ(Driver::FocusedControl(), "Edit1");
}

// As a dialog does, the window gives the focus back to the control that had
// it when another window was active meanwhile.
TEST_F(MainWindowKeyboard, TheFocusComesBackWhenTheWindowIsActiveAgain)
{
    Driver::Focus(*form->CheckBox3);
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(other);
    SetForegroundWindow(other);
    SetActiveWindow(other);
    Driver::ProcessEvents();
    EXPECT_NE(Driver::FocusedControl(), "CheckBox3");
    DestroyWindow(other);
    ASSERT_TRUE(Driver::ShowActive(*form));
    EXPECT_EQ(Driver::FocusedControl(), "CheckBox3");
}

} // namespace
