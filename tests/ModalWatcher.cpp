/*
 * Polls from a 5 ms timer, which still fires inside a message box's own event loop, so a box that
 * blocks the test gets recorded and then dismissed.
 */
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalWatcher::ModalWatcher()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Copied before the click, which closes the box.
        seen_ = Seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->buttons().front()->click();
    });
    timer_.start();
}
