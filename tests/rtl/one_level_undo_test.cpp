// SPDX-License-Identifier: MIT
// The undo of a single-line box, on a box simulated in plain text: the
// platform's one level, driven by scripts of the user's steps.
#include "vcl/rtl/OneLevelUndo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A box that tells its undo of each change as the text box widget does.
class Box
{
public:
    // The undo is asked before the insertion, while the cursor still tells where the last run
    // would have ended. The change is recorded with the text from before it, and the new cursor is
    // reported last as the end of the run, so that the next character can join it.
    void Type(char c)
    {
        const bool continues = undo_.ContinuesTyping(cursor_, false);
        const std::string before = text_;
        text_.insert(static_cast<std::size_t>(cursor_++), 1, c);
        undo_.RecordChange(before, continues);
        undo_.TypedUpTo(cursor_);
    }
    void Backspace()
    {
        // At the start nothing is deleted, so nothing is recorded and the earlier change can still
        // be undone.
        if (cursor_ == 0)
            return;
        const std::string before = text_;
        text_.erase(static_cast<std::size_t>(--cursor_), 1);
        // A deletion never continues a run, so each one takes over the single level.
        undo_.RecordChange(before, false);
    }
    void Paste(const std::string& pasted)
    {
        const std::string before = text_;
        text_.insert(static_cast<std::size_t>(cursor_), pasted);
        cursor_ += static_cast<int>(pasted.size());
        undo_.RecordChange(before, false);
    }
    // The cursor must stay within the text, since the insertions use it as their position
    // unchecked. The undo is not told of the move; it finds out from the position of the next
    // typed character.
    void MoveTo(int cursor) { cursor_ = cursor; }
    void Write(const std::string& text)
    {
        text_ = text;
        cursor_ = static_cast<int>(text.size());
        // After a write by the program the earlier text must not come back, so the recorded change
        // is dropped.
        undo_.Forget();
    }
    void Undo() { Show(undo_.Undo(text_)); }
    void Redo() { Show(undo_.Redo(text_)); }

    const std::string& Text() const { return text_; }
    int Cursor() const { return cursor_; }

private:
    // Puts back the text and cursor that the undo hands out, or leaves the box alone when it hands
    // out nothing. It does not call RecordChange, so showing an undone text is not itself taken
    // for a new change.
    void Show(const std::optional<OneLevelUndo<std::string>::Shown>& shown)
    {
        if (!shown)
            return;
        text_ = shown->text;
        cursor_ = shown->cursor;
    }

    std::string text_;
    int cursor_ = 0;
    OneLevelUndo<std::string> undo_;
};

// Steps, separated by spaces: "tabc" types abc, "b" is Backspace, "pxy"
// pastes xy, "m1" moves the cursor to 1, "wxy" is the program writing xy,
// "u" is undo, "r" redo.
void Play(Box& box, const std::string& script)
{
    // Steps are split at white space, so a script cannot type or paste a space.
    std::istringstream steps(script);
    std::string step;
    while (steps >> step) {
        // For a step of one letter, such as "u", this is an empty string.
        const std::string argument = step.substr(1);
        switch (step[0]) {
        case 't':
            for (char c : argument)
                box.Type(c);
            break;
        case 'b':
            box.Backspace();
            break;
        case 'p':
            box.Paste(argument);
            break;
        case 'm':
            box.MoveTo(std::stoi(argument));
            break;
        case 'w':
            box.Write(argument);
            break;
        case 'u':
            box.Undo();
            break;
        case 'r':
            box.Redo();
            break;
        default:
            // FAIL returns from Play alone, which is why Play has to return void; the caller still
            // runs its own checks.
            FAIL() << "unknown step " << step;
        }
    }
}

struct UndoCase {
    const char* name;
    const char* script;
    const char* text; // what the box shows at the end
    int cursor;
    friend void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }
};

class OneLevelUndoTest : public testing::TestWithParam<UndoCase>
{
};

TEST_P(OneLevelUndoTest, BringsBackWhatThePlatformsBoxWould)
{
    Box box;
    Play(box, GetParam().script);
    EXPECT_EQ(box.Text(), GetParam().text);
    EXPECT_EQ(box.Cursor(), GetParam().cursor);
}

// In "tabc m1 tX u" the X goes in after the a, giving aXbc, and as a new change it alone is
// undone. In "tab m1 m2 tc u" the cursor is back where the run ended, so c joins it and one undo
// empties the box. In "tabc b b u" only the second deletion comes back. An undo leaves the cursor
// at the end of the restored text, and a second undo swaps the change in again.
INSTANTIATE_TEST_SUITE_P(Scripts, OneLevelUndoTest,
                         testing::Values(UndoCase{"NothingToUndo", "u r", "", 0},
                                         UndoCase{"ARunOfTypingIsOneChange", "tabc u", "", 0},
                                         UndoCase{"UndoTwiceRedoes", "tabc u u", "abc", 3},
                                         UndoCase{"RedoTakesBackAnUndo", "tabc u r", "abc", 3},
                                         UndoCase{"RedoWithoutAnUndoDoesNothing", "tabc r", "abc", 3},
                                         UndoCase{"RedoOnlyOnce", "tabc u r r", "abc", 3},
                                         UndoCase{"TypingElsewhereIsANewChange", "tabc m1 tX u", "abc", 3},
                                         UndoCase{"TypingWhereTheRunEndedContinuesIt", "tab m1 m2 tc u", "", 0},
                                         UndoCase{"EachDeletionIsAChange", "tabc b b u", "ab", 2},
                                         UndoCase{"TypingAfterADeletionIsANewChange", "tabc b tX u", "ab", 2},
                                         UndoCase{"APasteIsOneChange", "tab pxy u", "ab", 2},
                                         UndoCase{"APasteUndoneTwiceComesBack", "tab pxy u u", "abxy", 4},
                                         UndoCase{"TypingAfterAnUndoIsANewChange", "tab u tc u", "", 0},
                                         UndoCase{"TheProgramsWriteForgetsEverything", "tab wxy u", "xy", 2},
                                         UndoCase{"TypingAfterTheProgramsWriteIsUndone", "tab wxy tz u", "xy", 2},
                                         UndoCase{"AnUndoneChangeIsForgottenByAWrite", "tab u wxy u", "xy", 2}),
                         [](const testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

} // namespace
