// SPDX-License-Identifier: MIT
#include "tests/support/qt/QtObjects.h"
#include "tests/vcl/TestForm.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Checks the form's text box through the QLineEdit behind it: one level of undo, the context menu,
// the limit on input, the cut at line breaks, and what assistive technologies are told. The
// fixture gives the box the focus and sends it key events, and the tests then read the result from
// the form's Edit or from the widget. Two kinds of text are kept apart throughout: what the user
// brings is cut and limited and can be undone, while what the program writes with SetText is kept
// whole and empties the history.
class EditBox : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Activation is asked for first, because setFocus in a window that is not active takes
        // effect only when the window becomes active.
        WindowOf(*form)->activateWindow();
        edit()->setFocus();
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(WidgetOf(*form->Edit)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(edit(), key, modifiers); }
    void Type(const char* text) { QTest::keyClicks(edit(), text); }

    // Opens the box's menu and chooses the entry whose text starts so; whether it was enabled.
    std::optional<bool> ChooseFromMenu(const QString& entry)
    {
        // Stays empty when no menu opened or no entry matched, so a comparison with true fails
        // then as well.
        std::optional<bool> enabled;
        // Set before the event is sent, for this works only while the menu keeps control inside
        // sendEvent: the timer fires in the menu's event loop, fills in the result and closes the
        // menu, and then sendEvent returns.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(entry)) {
                    enabled = action->isEnabled();
                    action->trigger();
                }
            }
            // Closed even when no entry matched, or the menu would go on waiting.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit(), &event);
        return enabled;
    }
};

// One level, as on the platform the window was designed on: a run of typing
// is one change, and undo again redoes it.

TEST_F(FormTest, EditHasNoLengthLimit)
{
    // About three times QLineEdit's default maximum length of 32,767, at which the text would be
    // cut.
    const String longText(100'000, 'x');
    form->Edit->SetText(longText);
    EXPECT_EQ(form->Edit->Text(), longText);
}

TEST_F(EditBox, UndoTakesBackTheLastChangeAndUndoAgainRedoesIt)
{
    Type("abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abc");

    Key(Qt::Key_Left);
    Type("X");
    Type("Y");
    EXPECT_EQ(form->Edit->Text(), "abXYc");
    // The deletion is a change apart from the typing before it, so the first undo brings back only
    // the Y, and the second takes it out again.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXYc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");

    // This undo gives "abXYc" and Ctrl+Y returns to "abXc". The second Ctrl+Y has nothing to redo
    // and, unlike a second undo, must not swing back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");
}

TEST_F(EditBox, TheProgramsWriteEmptiesTheHistory)
{
    Type("typed");
    form->Edit->SetText("written");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "written");
    // Typing after the write starts a new history, whose undo goes back to the written text and no
    // further.
    Type("!");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "written");
}

TEST_F(EditBox, ContextMenuUndoAndPasteWorkAsTheirKeys)
{
    Type("xy");
    EXPECT_EQ(ChooseFromMenu("&Undo"), true);
    EXPECT_EQ(form->Edit->Text(), "");

    // The paste is cut at the line feed, and one undo must still take back all that it put in.
    QGuiApplication::clipboard()->setText(QStringLiteral("Нос\nХвост"));
    EXPECT_EQ(ChooseFromMenu("&Paste"), true);
    EXPECT_EQ(form->Edit->Text(), "Нос");
    EXPECT_EQ(ChooseFromMenu("&Undo"), true);
    EXPECT_EQ(form->Edit->Text(), "");
}

// Pasting the same long text a hundred times keeps no history of it in Qt.
TEST_F(EditBox, KeepsNoHistoryOfItsOwnAfterAChange)
{
    QGuiApplication::clipboard()->setText(QString(100'000, u'w'));
    for (int i = 0; i < 100; ++i) {
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    // Posted events are handled first, so that the checks see the box settled.
    QApplication::processEvents();
    // This asks for Qt's own history, which must be empty although the box can still undo, as the
    // Ctrl+Z at the end shows.
    EXPECT_FALSE(edit()->isUndoAvailable());
    EXPECT_EQ(form->Edit->Text().size(), 100'000u);
    Key(Qt::Key_End);
    Type("!");
    QApplication::processEvents();
    EXPECT_FALSE(edit()->isUndoAvailable());
    EXPECT_EQ(edit()->cursorPosition(), 100'001);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text().size(), 100'000u);
}

// ---- what a screen reader hears from a box ------------------------------------

// A change of a box's text as assistive technologies are told of it.
struct TextChange {
    char kind; // '+' inserted, '-' removed, '~' replaced
    int position;
    QString removed;
    QString inserted;
    bool operator==(const TextChange&) const = default;
    friend void PrintTo(const TextChange& c, std::ostream* os)
    {
        *os << c.kind << c.position << " \"" << c.removed.toStdString() << "\" \"" << c.inserted.toStdString() << '"';
    }
};

// Listens to what Qt tells assistive technologies about one widget's text.
class TextChangeListener
{
public:
    // Takes the place of the current update handler and switches accessibility on; the destructor
    // gives back both the earlier handler and the earlier state, so later tests run as before.
    explicit TextChangeListener(QObject* watched)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()), wasActive_(QAccessible::isActive())
    {
        Watched = watched;
        Heard.clear();
        // Qt tells nothing unless some assistive technology is listening.
        platform_->setActive(true);
        previous_ = QAccessible::installUpdateHandler(Listen);
    }
    ~TextChangeListener()
    {
        QAccessible::installUpdateHandler(previous_);
        platform_->setActive(wasActive_);
        Watched = nullptr;
    }

    // An update handler is a plain function with no object of its own, so its data is static. Two
    // listeners at a time would overwrite each other's.
    static inline QObject* Watched = nullptr;
    static inline std::vector<TextChange> Heard;

private:
    static void Listen(QAccessibleEvent* event)
    {
        if (event->object() != Watched)
            return;
        // Three kinds of event are recorded; others about the same box, such as cursor moves, are
        // ignored.
        if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            Heard.push_back({'+', inserted->changePosition(), {}, inserted->textInserted()});
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            Heard.push_back({'-', removed->changePosition(), removed->textRemoved(), {}});
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            Heard.push_back({'~', updated->changePosition(), updated->textRemoved(), updated->textInserted()});
        }
    }

    // Belongs to the platform integration; the listener only borrows it.
    QPlatformAccessibility* platform_;
    bool wasActive_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

struct HeardCase {
    const char* name;
    const char* text;   // the box's text, written by the program
    int selectionStart; // the cursor, where the selection is empty
    int selectionLength;
    const char* before; // typed first, unheard
    // Gets the box as an argument, because the cases are built before the fixture has made one.
    std::function<void(QLineEdit*)> action;
    std::vector<TextChange> heard;
    friend void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }
};

class HeardChanges : public EditBox, public testing::WithParamInterface<HeardCase>
{
};

// A key tells of what it changed and of nothing more; undo may tell of the
// whole text, since it changes the text as a whole.
TEST_P(HeardChanges, AreWhatTheUserChanged)
{
    form->Edit->SetText(GetParam().text);
    edit()->setSelection(GetParam().selectionStart, GetParam().selectionLength);
    if (GetParam().selectionLength == 0)
        edit()->setCursorPosition(GetParam().selectionStart);
    Type(GetParam().before);
    // What the setup has posted is handled before the listener exists, so that only the action is
    // heard.
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    const TextChangeListener listener(edit());
    GetParam().action(edit());
    // The listener must still be alive here, to hear what the action has posted.
    QApplication::processEvents();
    EXPECT_EQ(TextChangeListener::Heard, GetParam().heard);
}

// The key and modifiers are captured by value, since the returned function runs long after this
// call has ended.
const auto Press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](QLineEdit* box) { QTest::keyClick(box, key, modifiers); };
};

// In TypingOnARun the box holds "6ab", and the c must be told as an insertion at 3, not as the
// whole run "abc". In PasteOverASelection the selected "a" at 1 is told as one replacement by
// "XY", not as a removal and an insertion.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeardChanges,
    testing::Values(
        HeardCase{"Typing", "6", 1, 0, "", Press(Qt::Key_A), {{'+', 1, "", "a"}}},
        HeardCase{"TypingOnARun", "6", 1, 0, "ab", Press(Qt::Key_C), {{'+', 3, "", "c"}}},
        HeardCase{"Backspace", "6ab", 3, 0, "", Press(Qt::Key_Backspace), {{'-', 2, "b", ""}}},
        HeardCase{"Delete", "6ab", 0, 0, "", Press(Qt::Key_Delete), {{'-', 0, "6", ""}}},
        HeardCase{"PasteAtTheCursor", "6", 1, 0, "", Press(Qt::Key_V, Qt::ControlModifier), {{'+', 1, "", "XY"}}},
        HeardCase{"PasteOverASelection", "6ab", 1, 1, "", Press(Qt::Key_V, Qt::ControlModifier), {{'~', 1, "a", "XY"}}},
        HeardCase{"Undo", "6", 1, 0, "ab", Press(Qt::Key_Z, Qt::ControlModifier), {{'~', 0, "6ab", "6"}}}),
    [](const testing::TestParamInfo<HeardCase>& info) { return info.param.name; });

// A single line much longer than this takes Qt seconds to lay out and draw.
TEST_F(EditBox, TakesAtMostTwoHundredThousandCharactersFromTheUser)
{
    Type("ab");
    Key(Qt::Key_Left);
    // The a and b take two of the 200,000 places, so 199,998 letters fit between them. The paste
    // is what gets cut, not the b behind the cursor.
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'w'));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit()->text().size(), 200'000);
    EXPECT_TRUE(edit()->text().startsWith(QStringLiteral("aww")));
    EXPECT_TRUE(edit()->text().endsWith(QStringLiteral("wwb")));
    Type("x");
    EXPECT_EQ(edit()->text().size(), 200'000);
    // The refused x must not count as a change: this undo still takes back the paste.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "ab");

    // The limit holds for the user only; the program's longer text stays whole.
    form->Edit->SetText(String(300'000, 'p'));
    EXPECT_EQ(form->Edit->Text().size(), 300'000u);
}

struct LineBreakCase {
    const char* name;
    QString pasted;
    friend void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }
};

class LineBreaks : public EditBox, public testing::WithParamInterface<LineBreakCase>
{
};

// However the text arrives, the box keeps what comes before the first break.
TEST_P(LineBreaks, CutWhatArrivesAtTheFirstLineBreak)
{
    const QString pasted = GetParam().pasted;
    // With the cursor between the letters, a cut that also lost the text behind it would show.
    Type("ab");
    Key(Qt::Key_Left);

    QGuiApplication::clipboard()->setText(pasted);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосb")) << "pasted";

    // A commit string reaches the box as an event of its own, neither as a key nor as a paste.
    QInputMethodEvent composed;
    composed.setCommitString(pasted);
    QApplication::sendEvent(edit(), &composed);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосb")) << "from an input method";

    // A single key event that carries the whole text, line break included.
    QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, pasted, Qt::NoModifier);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосНосb")) << "typed";

    QMimeData dragged;
    dragged.setText(pasted);
    // Near the right edge and so past the end of the short text, which makes the drop land after
    // the b.
    const QPoint end(edit()->width() - 2, 5);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit(), &enter);
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit(), &drop);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосНосbНос")) << "dropped";

    // SetText does not cut: the line breaks stay in the text.
    form->Edit->SetText(pasted.toStdString());
    EXPECT_EQ(edit()->text(), pasted) << "written by the program";
}

// Whichever break comes first, only "Нос" may remain, so all cases share the same expected texts.
// For a carriage return with a line feed the cut must fall before the carriage return.
INSTANTIATE_TEST_SUITE_P(Breaks, LineBreaks,
                         testing::Values(LineBreakCase{"LineFeed", QStringLiteral("Нос\nХвост")},
                                         LineBreakCase{"CarriageReturn", QStringLiteral("Нос\rХвост")},
                                         LineBreakCase{"CarriageReturnLineFeed", QStringLiteral("Нос\r\nХвост")},
                                         LineBreakCase{"LineSeparator", QStringLiteral("Нос\u2028Хвост")},
                                         LineBreakCase{"ParagraphSeparator", QStringLiteral("Нос\u2029Хвост")},
                                         LineBreakCase{"TwoBreaks", QStringLiteral("Нос\n\nХвост\n")}),
                         [](const testing::TestParamInfo<LineBreakCase>& info) { return info.param.name; });

} // namespace
