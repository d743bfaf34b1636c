/*
 * Compares the running main window with Form1Design, the table that describes it, and with texts
 * and numbers written out here. The tests that walk the table find a widget by the row's name and
 * read it through Qt's own classes, so a slip between the design and the screen shows even where
 * the form's properties agree with the design. The others read those properties, change a caption
 * or the window's size, or press Tab and follow the focus. Coordinates are compared unscaled, so
 * the form has to run at the design's own resolution.
 */
#include "MainWindowFixture.h"
#include "ui/Unit1Design.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using MainWindowLayout = MainWindowFixture;

// Looks the widget up by its Qt object name, which has to equal the control's design name. The
// search also goes below direct children, and it gives null when nothing has that name, so callers
// check before they use the result.
QWidget* WidgetNamed(const TForm& form, const String& name)
{
    return form.Widget()->findChild<QWidget*>(QString::fromStdString(name));
}

// Tries one widget class after another, since Qt has no common way to ask a widget for its text.
// QAbstractButton covers push buttons and check boxes together. A widget of any other class gives
// an empty string, which looks the same as a control without text; IsKind tells those apart.
QString ShownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

// Each cast gives null for a widget of another class, and null becomes false. Buttons and check
// boxes are asked for by their own classes here, as the shared base used in ShownText would accept
// one for the other.
bool IsKind(QWidget* widget, TControlKind kind)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a kind is added; until then such a kind counts as no match.
    switch (kind) {
    case TControlKind::Label:
        return qobject_cast<QLabel*>(widget);
    case TControlKind::Edit:
        return qobject_cast<QLineEdit*>(widget);
    case TControlKind::Button:
        return qobject_cast<QPushButton*>(widget);
    case TControlKind::CheckBox:
        return qobject_cast<QCheckBox*>(widget);
    case TControlKind::Memo:
        return qobject_cast<QPlainTextEdit*>(widget);
    }
    return false;
}

TEST_F(MainWindowLayout, WindowHasItsDesignedTitleAndClientArea)
{
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->ClientWidth(), 882);
    EXPECT_EQ(form->ClientHeight(), 694);
    // At a ratio of 1 a widget's coordinates are screen pixels, so the design's numbers can be
    // compared as they stand.
    EXPECT_EQ(form->Widget()->devicePixelRatio(), 1.0);
    const QPalette palette = form->Widget()->palette();
    // The window's background has to be the colour of the button faces, whatever that is in the
    // current palette, so the two are compared with each other and not with a fixed value.
    EXPECT_EQ(palette.color(QPalette::Window), palette.color(QPalette::Button));
}

TEST_F(MainWindowLayout, FortySevenControlsInTheDesignedOrder)
{
    // This is creation order, not the order of the numbers: Button4 follows the check boxes,
    // Edit15 follows Edit13, and Edit14 comes last, after Memo1. Creation order also decides which
    // of two overlapping controls lies on top.
    const std::vector<String> expected = {
        "Label1",  "Label2",    "Label3",    "Label4",    "Label5",    "Label6",    "Label7",    "Label8",
        "Label9",  "Label10",   "Label11",   "Label12",   "Label13",   "Label14",   "Label15",   "Label16",
        "Edit1",   "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",     "Button1",
        "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "Button4",
        "Edit8",   "Edit9",     "Edit10",    "Edit11",    "Edit12",    "Edit13",    "Edit15",    "Edit16",
        "Edit17",  "Edit18",    "Edit19",    "Edit20",    "Edit21",    "Memo1",     "Edit14"};
    std::vector<String> names;
    for (int i = 0; i < form->ControlCount(); ++i)
        names.push_back(form->Controls(i)->Name());
    EXPECT_EQ(names, expected);

    // Qt keeps children in creation order too.
    std::vector<String> widgetNames;
    // Children that are no widgets, or that have no object name, do not stand for a control and
    // are left out, so that the list can be compared with the design's names.
    for (QObject* child : form->Widget()->children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            widgetNames.push_back(child->objectName().toStdString());
    EXPECT_EQ(widgetNames, expected);
}

// Every row of the design, as the widgets show it.
TEST_F(MainWindowLayout, EachControlMatchesItsDesignRow)
{
    for (const TControlDesign& row : Form1Design.Controls) {
        SCOPED_TRACE(row.Name);
        QWidget* widget = WidgetNamed(*form, row.Name);
        // A fatal check, because the lines below use the pointer. It ends the whole test at the
        // first row without a widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsKind(widget, row.Kind));
        EXPECT_EQ(widget->x(), row.Left);
        EXPECT_EQ(widget->y(), row.Top);
        // A label that sizes itself depends on the installed font, so its size is compared with
        // some tolerance in a test of its own. Fixed labels and all other kinds must match
        // exactly.
        if (row.Kind != TControlKind::Label || !row.Options.AutoSize) {
            EXPECT_EQ(widget->width(), row.Width);
            EXPECT_EQ(widget->height(), row.Height);
        }
        // The creation event has already added the memo's lines.
        if (row.Kind != TControlKind::Memo) {
            EXPECT_EQ(ShownText(widget).toStdString(), row.Text);
        }

        // A row without a font of its own takes the form's font.
        const TFontDesign font = row.Font.value_or(Form1Design.Font);
        const QFontInfo info(widget->font());
        // The design gives font heights as negative numbers, which mean the height of the
        // characters in pixels: -11 has to show as 11.
        EXPECT_EQ(info.pixelSize(), -font.Height);
        EXPECT_EQ(info.bold(), font.Bold);
        // A control takes the focus exactly when its row has a place in the tab order; both sides
        // are made bool so that the kind of focus policy does not matter.
        EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, row.TabOrder != NoTab);

        // FindComponent finds any component, so the result is cast. The cast relies on the row
        // naming a control, which the widget check above has just borne out.
        auto* control = static_cast<TControl*>(form->FindComponent(row.Name));
        EXPECT_EQ(control->Tag(), row.Tag);
        EXPECT_EQ(control->Enabled(), row.Name != "Button4");
    }
}

// What a screen reader is told about each control.
TEST_F(MainWindowLayout, AssistiveTechnologySeesEveryControl)
{
    for (const TControlDesign& row : Form1Design.Controls) {
        SCOPED_TRACE(row.Name);
        // The role and texts are read through Qt's accessibility interface, the way a screen
        // reader gets them, and not from the widget's properties.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetNamed(*form, row.Name));
        ASSERT_NE(accessible, nullptr);
        const QString text = QString::fromStdString(row.Text);
        switch (row.Kind) {
        case TControlKind::Label:
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_EQ(accessible->text(QAccessible::Name), text);
            break;
        case TControlKind::Edit:
            EXPECT_EQ(accessible->role(), QAccessible::EditableText);
            // What is typed into an edit is its value, not its name. The name has to say what the
            // box is for, so the text is looked for in a different place than for labels and
            // buttons.
            EXPECT_EQ(accessible->text(QAccessible::Value), text);
            break;
        case TControlKind::Button:
            EXPECT_EQ(accessible->role(), QAccessible::Button);
            EXPECT_EQ(accessible->text(QAccessible::Name), text);
            break;
        case TControlKind::CheckBox:
            EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
            EXPECT_EQ(accessible->text(QAccessible::Name), text);
            break;
        case TControlKind::Memo:
            // Only the role is checked, since the memo's contents no longer match its row once the
            // form has been created.
            EXPECT_EQ(accessible->role(), QAccessible::EditableText);
            break;
        }
    }
}

TEST_F(MainWindowLayout, StartTextsAsTheUserSeesThem)
{
    EXPECT_EQ(form->Label1->Caption(), "Введите  количество признаков");
    EXPECT_EQ(form->Label7->Caption(), "Укажите наличие \"0\" или отсутствие \"1\" признака из перечисленных ниже ");
    EXPECT_EQ(form->Label6->Caption(), "Label6");
    EXPECT_EQ(form->Edit19->Text(), "Edit19");
    EXPECT_EQ(form->Edit20->Text(), "Edit20");
    EXPECT_EQ(form->Edit21->Text(), "Edit21");
    for (TLabel* label : {form->Label8, form->Label9, form->Label10, form->Label11, form->Label12, form->Label13})
        EXPECT_EQ(label->Caption(), "");
    for (TCheckBox* box :
         {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5, form->CheckBox6})
        EXPECT_FALSE(box->Checked());
    EXPECT_EQ(form->Edit1->Text(), "6");
    EXPECT_EQ(form->Edit9->Text(), "3");
    EXPECT_EQ(form->Edit8->Text(), "Корова");
}

// The design's sizes were measured by another font engine; Tahoma here comes
// within a few pixels of them.
TEST_F(MainWindowLayout, AutoSizedLabelsComeCloseToTheirDesignedSizes)
{
    for (const TControlDesign& row : Form1Design.Controls) {
        if (row.Kind != TControlKind::Label)
            continue;
        SCOPED_TRACE(row.Name);
        QWidget* widget = WidgetNamed(*form, row.Name);
        // Five percent of the designed width, but at least 4 pixels: a label 60 wide may be off by
        // 4, one 200 wide by 10. The height has no such leeway.
        const int tolerance = std::max(4, row.Width / 20);
        EXPECT_LE(std::abs(widget->width() - row.Width), tolerance) << "width " << widget->width();
        EXPECT_EQ(widget->height(), row.Height);
    }
}

TEST_F(MainWindowLayout, LabelsAreOnlyAsWideAsTheirNewCaptions)
{
    // The empty label's width is the base to compare with, as the width of the new caption depends
    // on the font.
    const int emptyWidth = form->Label8->Width();
    form->Label8->SetCaption("Крылья");
    EXPECT_GT(form->Label8->Width(), emptyWidth);
    // Label6 is the exception to the test's name: its size is fixed, so even this long caption has
    // to leave it at 177 by 18.
    form->Label6->SetCaption("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(form->Label6->Width(), 177);
    EXPECT_EQ(form->Label6->Height(), 18);
}

TEST_F(MainWindowLayout, TabWalksTheControlsInDesignOrderWithEdit14Last)
{
    // Edit1 stands at both ends, so the last key press also shows that the focus wraps round from
    // Edit14 to the start.
    const std::vector<String> expected = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button1",
                                          "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                          "CheckBox6",
                                          // Button4 is disabled at start and so skipped.
                                          "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit15", "Edit16",
                                          "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Memo1", "Edit14", "Edit1"};
    form->Edit1->Widget()->setFocus();
    std::vector<String> visited = {QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // The focused widget is asked for anew each time, as each press moves the focus on.
        // Getting from Memo1 to Edit14 also shows that the memo passes Tab on and does not insert
        // it into its text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowLayout, ControlsKeepTheirPlaceWhenTheWindowIsResized)
{
    // The window grows from 882 by 694, and the controls must neither move nor stretch with it.
    form->Widget()->resize(1200, 900);
    EXPECT_EQ(form->Edit21->Left(), 279);
    EXPECT_EQ(form->Edit21->Top(), 517);
    EXPECT_EQ(form->Memo1->Width(), 195);
}

} // namespace
