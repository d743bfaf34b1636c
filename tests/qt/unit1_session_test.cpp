// SPDX-License-Identifier: MIT
// Thousands of random user actions on the main window, from a printed seed,
// with the window's invariants checked after each one.
#include "tests/support/ExpectedInteger.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/MemoryUse.h"
#include "tests/support/qt/ModalWatcher.h"
#include "tests/support/qt/QtObjects.h"

#include <QGuiApplication>

#include <cstdlib>
#include <optional>
#include <random>

namespace {

using RandomSession = MainWindowFixture;

// Drives the main window with random clicks, typing and pasting, and checks after each action what
// must hold whatever came before. The choice of action and the texts draw on one generator, so a
// seed and an action count fix the whole sequence. Beside the window the test keeps a small model,
// whether Button2 was clicked after the last Button1 and whether an error box is due, and compares
// the two. A caption passes the function here if it is "Label6", at most six bare digits 0 or 1,
// or six such digits each followed by a space.
bool IsVectorText(const String& text)
{
    if (text == "Label6")
        return true;
    // An empty caption counts as plain, since nothing in it is outside "01".
    const bool plain = text.size() <= 6 && text.find_first_not_of("01") == String::npos;
    bool spaced = text.size() == 12;
    // Digits stand at even places and blanks at odd ones, as in "1 0 0 0 0 0 ", which is 12
    // characters long.
    for (std::size_t i = 0; spaced && i < text.size(); ++i)
        spaced = i % 2 ? text[i] == ' ' : (text[i] == '0' || text[i] == '1');
    return plain || spaced;
}

class TextSource
{
public:
    explicit TextSource(std::mt19937& random) : random_(random) {}

    QString Next()
    {
        // Numbers at and just past the ends of the 32-bit range, stray blanks, hexadecimal forms,
        // control characters and several scripts, beside texts that look like Label6's own
        // captions.
        static const QString samples[] = {
            "6",
            "3",
            "0",
            "1",
            "-1",
            "7",
            "+4",
            "2147483647",
            "-2147483648",
            "2147483648",
            "99999999999999",
            "-5",
            "abc",
            "x",
            "",
            " 6",
            "6 ",
            "1.5",
            "0x10",
            "$10",
            "-$10",
            "$FFFFFFFF",
            "  12",
            "X",
            "$",
            "Крылья",
            "Корова",
            "шесть",
            "😀🐄",
            "שלום עולם",
            "مرحبا",
            "a\tb",
            "\x01\x02",
            "e\u0301",
            "0 ",
            "1 ",
            "Label6",
            "000000",
            "1 0 0 0 0 0 ",
        };
        // One draw in ten gives a very long text and one a small number; the other eight take a
        // sample.
        const int kind = Pick(10);
        if (kind == 0)
            return QString(100'000, Pick(2) ? QChar(u'Ж') : QChar(u'w'));
        // The cast can give a negative number and % keeps its sign, so the results run from -24 to
        // 14: 39 gives 19 - 5 = 14, and -7 gives -7 - 5 = -12.
        if (kind == 1)
            return QString::number(static_cast<int>(random_()) % 20 - 5);
        return samples[Pick(static_cast<int>(std::size(samples)))];
    }

    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // A reference, so that texts and actions advance the same generator, which must outlive this
    // object.
    std::mt19937& random_;
};

std::uint32_t SessionSeed()
{
    const char* given = std::getenv("RANDOM_SESSION_SEED");
    // A setting that does not start with a number is read as 0, and the session then runs with
    // seed 0.
    return given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : 20261214u;
}

// The peak heap was 71 MiB at 3,000 actions and 79 MiB at 50,000; before the
// text boxes' undo history was bounded it passed 280 MiB within 3,000.
constexpr double SessionHeapLimitMiB = 120.0;

int SessionActions()
{
    const char* given = std::getenv("RANDOM_SESSION_ACTIONS");
    return given ? std::atoi(given) : 3000;
}

TEST_F(RandomSession, InvariantsHoldAfterEveryAction)
{
    const std::uint32_t seed = SessionSeed();
    std::printf("random session seed %u (set RANDOM_SESSION_SEED to repeat)\n", seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    TextSource texts(random);

    TButton* const buttons[] = {form->Button1, form->Button2, form->Button4};
    TCheckBox* const boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                form->CheckBox4, form->CheckBox5, form->CheckBox6};
    std::vector<TEdit*> edits;
    for (int i = 0; i < form->ControlCount(); ++i)
        if (auto* edit = dynamic_cast<TEdit*>(form->Controls(i)))
            edits.push_back(edit);
    // Fatal, because the random picks below index this list.
    ASSERT_EQ(edits.size(), 21u);

    bool trainedSinceConfirm = false;
    int errorBoxes = 0;
    const int actions = SessionActions();
    std::size_t peakHeap = 0;
    for (int step = 0; step < actions; ++step) {
        // A new watcher for each step, so that what it has seen belongs to this action alone.
        ModalWatcher watcher;
        bool errorExpected = false;
        std::string action;
        switch (texts.Pick(4)) {
        case 0: {
            TButton* button = buttons[texts.Pick(3)];
            action = "click " + button->Name();
            if (button == form->Button1) {
                const auto features = ExpectedInteger(form->Edit1->Text());
                // Worked out from the texts before the click. "abc" in Edit1 is an error by
                // itself; "3" there makes Edit9 count as well, while with "0" or "-5" Edit9 may
                // hold anything.
                errorExpected = !features || (*features >= 1 && !ExpectedInteger(form->Edit9->Text()));
                // Cleared even when an error is due, so a failed click must leave Button4 disabled
                // too.
                trainedSinceConfirm = false;
            } else if (button == form->Button2) {
                trainedSinceConfirm = true;
            }
            Click(button);
            break;
        }
        case 1: {
            TCheckBox* box = boxes[texts.Pick(6)];
            action = "click " + box->Name();
            Click(box);
            break;
        }
        case 2: {
            TEdit* edit = edits[static_cast<std::size_t>(texts.Pick(static_cast<int>(edits.size())))];
            const QString text = texts.Next();
            action = "type " + std::to_string(text.size()) + " characters into " + edit->Name();
            if (text.size() > 100) {
                // Nobody types a hundred thousand characters; they paste them.
                Driver::SetClipboardText(text.toStdString());
                Driver::Focus(*edit);
                Driver::Press(Driver::Key::SelectAll);
                Driver::Press(Driver::Key::Paste);
            } else {
                Type(edit, text.toStdString());
            }
            break;
        }
        case 3: {
            action = "type into Memo1";
            // Cut to 20 characters, so a text of 100,000 never reaches the memo whole.
            Driver::TypeAtCursor(*form->Memo1, texts.Next().left(20).toStdString());
            break;
        }
        }
        // Placed after the switch, where the action's description is complete; it marks the
        // failures of the checks below.
        SCOPED_TRACE("step " + std::to_string(step) + ": " + action);

        EXPECT_EQ(watcher.seen().has_value(), errorExpected);
        if (watcher.seen()) {
            EXPECT_TRUE(watcher.seen()->text.endsWith("is not a valid integer value."));
            ++errorBoxes;
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(WindowOf(*form)->isVisible());
        EXPECT_EQ(form->Button4->Enabled(), trainedSinceConfirm);
        EXPECT_TRUE(IsVectorText(form->Label6->Caption())) << form->Label6->Caption();
        // Whatever the action was, the table must be back at zero once it is over.
        for (std::int32_t row = 1; row <= ObjectRows; ++row)
            for (std::int32_t column = 1; column <= MaxFeatures; ++column)
                ASSERT_EQ(Cell(Recognition.table, row, column), 0);
        for (std::int32_t k = 1; k <= MaxFeatures; ++k)
            ASSERT_TRUE(Entry(Recognition.features, k) == 0 || Entry(Recognition.features, k) == 1);
        peakHeap = std::max(peakHeap, HeapInUse());
        // An EXPECT does not end the test, so the loop stops here, before later steps pile up
        // failures that follow from this one.
        if (HasFailure())
            break;
    }
    std::printf("%d actions, %d error boxes; peak heap in use %.1f MiB, peak resident %.1f MiB\n", actions, errorBoxes,
                MiB(peakHeap), PeakResidentMiB());
    // Every box holds at most its text, the one it can undo to and the layout of
    // what it shows; the memo and the labels a few feature names. That is bounded
    // however long the session is.
    EXPECT_LT(MiB(peakHeap), SessionHeapLimitMiB);
}

// Ticking a box writes its feature name into the memo; none of it may stay behind.
TEST_F(RandomSession, TickingALongFeatureNameKeepsNothingBehind)
{
    form->Edit2->SetText(String(100'000, 'w'));
    // Two clicks before the first reading and 300 before the second, both even, so the box is in
    // the same state each time and the growth shows only what was kept.
    Click(form->CheckBox1);
    Click(form->CheckBox1);
    const std::size_t before = HeapInUse();
    for (int click = 0; click < 300; ++click)
        Click(form->CheckBox1);
    const double growth = MiB(HeapInUse()) - MiB(before);
    std::printf("300 ticks of a 100,000-character feature name: heap growth %.1f MiB\n", growth);
    // One kept copy of the name per click would come to at least 30,000,000 bytes, about 29 MiB,
    // well over this limit.
    EXPECT_LT(growth, 8.0);
}

} // namespace
