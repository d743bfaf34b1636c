#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <optional>

// Waits for a modal message box to appear while the code under test blocks in
// it, notes what it shows and closes it with its first button.
class ModalWatcher
{
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ModalWatcher();

    const std::optional<Seen>& seen() const { return seen_; }

private:
    QTimer timer_;
    std::optional<Seen> seen_;
};
