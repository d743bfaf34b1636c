// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <utility>

// The undo of a single-line text box on the platform the forms were designed
// on: one level. Undo brings back the text before the user's last change, and
// undoing again redoes it; redo after an undo does the same, and nothing
// otherwise. Characters typed one after another at the cursor make one change.
// A write by the program forgets it all.
//
// Text is the box's text type, copied by value: an implicitly shared string
// keeps a copy cheap however long the text is.
template <class Text> class OneLevelUndo
{
public:
    // What undo or redo shows: a whole text, with the cursor at its end.
    struct Shown {
        Text text;
        int cursor;
    };

    // Whether typing at `cursor` continues the last run of typing.
    bool ContinuesTyping(int cursor, bool hasSelection) const { return !hasSelection && cursor == typedRunEnd_; }

    // The user changed `before` into the box's text. A change that continues a
    // run of typing keeps the text from before the run.
    void RecordChange(const Text& before, bool continuesTyping)
    {
        if (!continuesTyping) {
            other_ = before;
            typedRunEnd_ = NoRun;
        }
        hasOther_ = true;
        undone_ = false;
    }

    // The last change was typing, which left the cursor here.
    void TypedUpTo(int cursor) { typedRunEnd_ = cursor; }

    std::optional<Shown> Undo(const Text& current)
    {
        typedRunEnd_ = NoRun;
        if (!hasOther_)
            return std::nullopt;
        undone_ = !undone_;
        return Swap(current);
    }

    std::optional<Shown> Redo(const Text& current)
    {
        typedRunEnd_ = NoRun;
        if (!hasOther_ || !undone_)
            return std::nullopt;
        undone_ = false;
        return Swap(current);
    }

    // The program wrote the text.
    void Forget()
    {
        other_ = Text();
        hasOther_ = false;
        undone_ = false;
        typedRunEnd_ = NoRun;
    }

    bool CanUndo() const { return hasOther_; }
    bool CanRedo() const { return hasOther_ && undone_; }

private:
    static constexpr int NoRun = -1;

    Shown Swap(const Text& current)
    {
        Shown shown{std::exchange(other_, current), 0};
        shown.cursor = static_cast<int>(shown.text.size());
        return shown;
    }

    Text other_; // what undo brings back
    bool hasOther_ = false;
    bool undone_ = false; // the last step was an undo, which undo or redo takes back
    int typedRunEnd_ = NoRun;
};
