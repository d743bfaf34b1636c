// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QTimer>

#include <optional>

// Waits for a modal message box to appear while the code under test blocks in
// it, notes what it shows and closes it from the keyboard, with Return.
class ModalWatcher
{
public:
    struct Seen {
        QString title;
        QString text;
        QString accessibleText; // what a screen reader is given for the message
        QMessageBox::Icon icon;
        bool errorIconShown; // the style's error picture, shown in the box
        QMessageBox::StandardButtons buttons;
        QRect geometry;       // the box, on the screen
        QRect screen;         // the screen's area for windows
        QRect buttonGeometry; // its first button, on the screen
        bool buttonVisible;
        bool closedByReturn;
    };

    ModalWatcher();

    const std::optional<Seen>& seen() const { return seen_; }

private:
    QTimer timer_;
    std::optional<Seen> seen_;
};
