// SPDX-License-Identifier: MIT
#include "tests/support/DesignedWindow.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/GoldenImage.h"
#include "tests/support/qt/QtObjects.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using MainWindowLayout = MainWindowFixture;

// Checks what the main window's widgets are and how they behave: their order, class, focus,
// accessibility, label sizes, word wrap and fixed places. The tests walk the form's own controls
// and reach the Qt widgets behind them through WindowOf and WidgetOf, or start from the design
// data and look a widget up by its object name. That lookup searches the whole tree below the
// window and gives null when nothing has the name.
QWidget* WidgetNamed(const TForm& form, const String& name)
{
    return WindowOf(form)->findChild<QWidget*>(QString::fromStdString(name));
}

TEST_F(MainWindowLayout, WindowIsOfTheButtonFaceAtOneDevicePixelPerPixel)
{
    // At a ratio of 1 a grabbed picture has as many pixels as the widget, which the picture
    // coordinates further down rely on.
    EXPECT_EQ(WindowOf(*form)->devicePixelRatio(), 1.0);
    const QPalette palette = WindowOf(*form)->palette();
    EXPECT_EQ(palette.color(QPalette::Window), palette.color(QPalette::Button));
}

// Qt keeps the children in creation order, which is also the order they lie in.
TEST_F(MainWindowLayout, WidgetsInTheDesignedOrder)
{
    const std::vector<String> expected = {
        "Label1",  "Label2",    "Label3",    "Label4",    "Label5",    "Label6",    "Label7",    "Label8",
        "Label9",  "Label10",   "Label11",   "Label12",   "Label13",   "Label14",   "Label15",   "Label16",
        "Edit1",   "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",     "Button1",
        "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "Button4",
        "Edit8",   "Edit9",     "Edit10",    "Edit11",    "Edit12",    "Edit13",    "Edit15",    "Edit16",
        "Edit17",  "Edit18",    "Edit19",    "Edit20",    "Edit21",    "Memo1",     "Edit14"};
    std::vector<String> widgetNames;
    // Children that are no widgets or have no object name are left out, so only named controls
    // count in the comparison.
    for (QObject* child : WindowOf(*form)->children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            widgetNames.push_back(child->objectName().toStdString());
    EXPECT_EQ(widgetNames, expected);
}

// Places, texts and fonts are checked by the window's pictures; these are
// what a picture does not show.
TEST_F(MainWindowLayout, KindsAndTabStops)
{
    for (int i = 0; i < form->ControlCount(); ++i) {
        const TControl* control = form->Controls(i);
        const String& name = control->Name();
        SCOPED_TRACE(name);
        QWidget* widget = WidgetOf(*control);
        // The name's prefix decides which class is expected; a name with none of the four
        // prefixes, such as Memo1, must belong to a QPlainTextEdit.
        const bool label = name.starts_with("Label");
        if (label)
            EXPECT_TRUE(qobject_cast<QLabel*>(widget));
        else if (name.starts_with("Edit"))
            EXPECT_TRUE(qobject_cast<QLineEdit*>(widget));
        else if (name.starts_with("Button"))
            EXPECT_TRUE(qobject_cast<QPushButton*>(widget));
        else if (name.starts_with("CheckBox"))
            EXPECT_TRUE(qobject_cast<QCheckBox*>(widget));
        else
            EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(widget));
        // One comparison checks both directions: a label must refuse the focus, and a control of
        // another kind must accept it in some way.
        EXPECT_EQ(widget->focusPolicy() == Qt::NoFocus, label);
    }
}

// What a screen reader is told about each control: its role, and what it shows.
TEST_F(MainWindowLayout, AssistiveTechnologySeesEveryControl)
{
    for (int i = 0; i < form->ControlCount(); ++i) {
        QWidget* widget = WidgetOf(*form->Controls(i));
        SCOPED_TRACE(form->Controls(i)->Name());
        const QString shown = QString::fromStdString(Driver::Shown(*form->Controls(i)));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // Fatal, because the checks below call through this pointer.
        ASSERT_NE(accessible, nullptr);
        if (qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_EQ(accessible->text(QAccessible::Name), shown);
        } else if (qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(accessible->role(), QAccessible::EditableText);
            EXPECT_EQ(accessible->text(QAccessible::Value), shown);
        } else if (qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(accessible->role(), QAccessible::Button);
            EXPECT_EQ(accessible->text(QAccessible::Name), shown);
        } else if (qobject_cast<QCheckBox*>(widget)) {
            EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
            EXPECT_EQ(accessible->text(QAccessible::Name), shown);
        } else {
            // This branch is left for the memo, whose role is checked but not its text.
            EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        }
    }
}

// The labels' designed sizes are those of their start captions in Tahoma;
// this font engine spaces the letters a little differently.
TEST_F(MainWindowLayout, AutoSizedLabelsComeCloseToTheirDesignedSizes)
{
    for (const Designed::Control& designed : Designed::Controls) {
        if (designed.kind != Designed::Kind::Label)
            continue;
        SCOPED_TRACE(designed.name);
        QWidget* widget = WidgetNamed(*form, designed.name);
        // A twentieth of the designed width, but at least 4 pixels: a label designed 200 wide may
        // be off by 10, one designed 50 wide by 4, as 50 / 20 gives only 2. The height gets no
        // tolerance.
        const int tolerance = std::max(4, designed.width / 20);
        EXPECT_LE(std::abs(widget->width() - designed.width), tolerance) << "width " << widget->width();
        EXPECT_EQ(widget->height(), designed.height);
    }
}

// A word that does not fit after the first goes to the next line, out of the
// first line's pixels.
TEST_F(MainWindowLayout, Label6WrapsItsWords)
{
    // The 40 letters have no space among them, so the only place to wrap is after the "a".
    form->Label6->SetCaption("a " + String(40, 'W'));
    const QImage picture = WidgetOf(*form->Label6)->grab().toImage();
    const QRgb background = WindowOf(*form)->palette().color(QPalette::Window).rgb();
    const int lineHeight = form->Label1->Height();
    // The first 12 columns must show the "a". From column 16 on, the first line must be bare
    // background; a W left on that line would put ink there.
    EXPECT_GT(Ink(picture.copy(0, 0, 12, lineHeight), background), 1.0);
    EXPECT_EQ(Ink(picture.copy(16, 0, picture.width() - 16, lineHeight), background), 0.0);
}

TEST_F(MainWindowLayout, ControlsKeepTheirPlaceWhenTheWindowIsResized)
{
    // The expected numbers are the form's own places and sizes, which must not follow the window's
    // size.
    WindowOf(*form)->resize(1200, 900);
    EXPECT_EQ(form->Edit21->Left(), 279);
    EXPECT_EQ(form->Edit21->Top(), 517);
    EXPECT_EQ(form->Memo1->Width(), 195);
}

} // namespace
