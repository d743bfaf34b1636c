// SPDX-License-Identifier: MIT
// A text box holds what the program writes, however long, out of the user's
// undo; and of the user, no more than the layer's limit.
#include "TestForm.h"

#include "vcl/rtl/Unicode.h"

namespace {

// The most characters a user may put into a text box.
constexpr std::size_t UserTextLimit = 200'000;

String Repeated(const String& character, std::size_t count)
{
    String text;
    text.reserve(character.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

std::size_t CharactersShown(const TControl& control)
{
    return Utf8ToUtf32(Driver::Shown(control)).size();
}

} // namespace

TEST_F(FormTest, TheProgramsWriteToATextBoxIsNoPartOfTheUsersUndo)
{
    Driver::Type(*form->Edit, "ab");
    form->Edit->SetText("xyz");
    Driver::Focus(*form->Edit);
    Driver::Press(Driver::Key::Undo);
    EXPECT_EQ(Driver::Shown(*form->Edit), "xyz") << "the user's undo took back the program's write";

    Driver::Type(*form->Edit, "q");
    Driver::Press(Driver::Key::Undo);
    EXPECT_EQ(Driver::Shown(*form->Edit), "xyz") << "the user's undo went past the program's write";
}

TEST_F(FormTest, ATextBoxTakesAnyLengthFromTheProgram)
{
    form->Edit->SetText(Repeated("я", 3 * UserTextLimit / 2));
    EXPECT_EQ(CharactersShown(*form->Edit), 3 * UserTextLimit / 2);
    EXPECT_EQ(Utf8ToUtf32(form->Edit->Text()).size(), 3 * UserTextLimit / 2);
}

TEST_F(FormTest, ATextBoxTakesNoMoreThanItsLimitFromTheUser)
{
    Driver::SetClipboardText(Repeated("ж", UserTextLimit + 1000));
    Driver::Focus(*form->Edit);
    Driver::Press(Driver::Key::SelectAll);
    Driver::Press(Driver::Key::Paste);
    EXPECT_EQ(CharactersShown(*form->Edit), UserTextLimit);
    EXPECT_EQ(form->Edit->Text(), Repeated("ж", UserTextLimit));
}
