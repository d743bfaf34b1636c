// SPDX-License-Identifier: MIT
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

// The style's error icon at the size a message box shows its icon.
QPixmap ErrorIcon(const QMessageBox& box)
{
    // Size, style and pixel ratio are all taken from the box itself, because the result is
    // compared pixel for pixel with the picture the box shows.
    const QStyle* style = box.style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    return style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
        .pixmap(QSize(size, size), box.devicePixelRatio());
}

} // namespace

// The timer also fires in the event loop that a modal box runs while its caller is blocked, which
// is how the box gets read and closed.
ModalWatcher::ModalWatcher()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Null for a modal window of another kind, which is left open.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAbstractButton* button = box->buttons().front();
        // Qt's own object names for the labels inside a message box; a label not found leaves its
        // fields empty or false.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QAccessibleInterface* accessible = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
        auto* iconLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const bool errorIconShown = iconLabel && iconLabel->isVisible() && !iconLabel->pixmap().isNull() &&
                                    iconLabel->pixmap().toImage() == ErrorIcon(*box).toImage();
        // Read before Return is pressed, while the box is still on the screen. A later box
        // replaces this record.
        seen_ = Seen{box->windowTitle(),
                     box->text(),
                     accessible ? accessible->text(QAccessible::Name) : QString(),
                     box->icon(),
                     errorIconShown,
                     box->standardButtons(),
                     box->frameGeometry(),
                     box->screen()->availableGeometry(),
                     QRect(button->mapToGlobal(QPoint(0, 0)), button->size()),
                     button->isVisible(),
                     false};
        QTest::keyClick(box, Qt::Key_Return);
        // keyClick returns after the key is handled, so the outcome is known here.
        seen_->closedByReturn = !box->isVisible();
    });
    timer_.start();
}
