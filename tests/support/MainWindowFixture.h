// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Unit1.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A freshly started main window, driven as a user drives it: mouse clicks on
// the controls and typing into the boxes.
class MainWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A text cursor that does not blink is in the same state in every picture.
        QApplication::setCursorFlashTime(0);
        form = std::make_unique<TForm1>(Application);
        form->AfterConstruction();
        form->Show();
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

    // Replaces the box's text the way a user does: select all, then type.
    static void Type(TEdit* edit, const QString& text)
    {
        QWidget* widget = edit->Widget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        for (char32_t character : text.toUcs4())
            TypeCharacter(widget, character);
    }

    // QTest only knows the keys of ASCII; other characters arrive as the text of an unknown key,
    // as from an input method.
    static void TypeCharacter(QWidget* widget, char32_t character)
    {
        if (character < 0x80 && character >= 0x20) {
            QTest::keyClick(widget, static_cast<char>(character));
            return;
        }
        const QString text = QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
    }

    void TypeAnswers(const std::array<QString, 6>& answers)
    {
        TEdit* const boxes[] = {form->Edit13, form->Edit14, form->Edit15, form->Edit16, form->Edit17, form->Edit18};
        for (std::size_t i = 0; i < answers.size(); ++i)
            Type(boxes[i], answers[i]);
    }

    std::unique_ptr<TForm1> form;
};
