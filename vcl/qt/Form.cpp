// SPDX-License-Identifier: MIT
// A form's window in Qt.
#include "DesignFont.h"
#include "Fonts.h"
#include "QtNative.h"
#include "TextMetrics.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace {

// The form's colour is the buttons' face of the desktop's palette, light or
// dark; a palette of the form's own costs every control a resolution, so it
// has one only where the two differ, and only that colour of its own.
void FollowButtonFace(QWidget* window)
{
    const QPalette desktop = QGuiApplication::palette();
    if (desktop.color(QPalette::Window) == desktop.color(QPalette::Button)) {
        if (window->testAttribute(Qt::WA_SetPalette))
            window->setPalette(QPalette());
        return;
    }
    QPalette palette;
    palette.setColor(QPalette::Window, desktop.color(QPalette::Button));
    window->setPalette(palette);
}

// Qt follows a change of the desktop's font only until the program has set a
// font of its own, as the form does while it builds its controls; from then
// on the forms carry the change over. A change of the desktop's palette
// brings the form its new button face.
class DesktopFollower : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange) {
            const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (QGuiApplication::font() != desktop)
                QGuiApplication::setFont(desktop);
        } else if (event->type() == QEvent::ApplicationPaletteChange) {
            if (auto* window = qobject_cast<QWidget*>(watched))
                FollowButtonFace(window);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    TNativeHandle<TNativeForm> form(new TNativeForm{std::make_unique<QWidget>()});
    QWidget* window = form->Window.get();
    window->installEventFilter(new DesktopFollower(window));
    window->setObjectName(QString::fromStdString(row.Name));
    window->setFont(DesignFont(FontFamilyFor(row.FontName), row.Font));
    FollowButtonFace(window);
    window->setAutoFillBackground(true);
    window->resize(row.ClientWidth, row.ClientHeight);
    window->setWindowTitle(QString::fromStdString(row.Caption));
    return form;
}

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

int TextHeight(const String& fontName, const TFontDesign& font)
{
    return DesignTextMetrics(DesignFont(FontFamilyFor(fontName), font)).Height();
}

String FormCaption(const TNativeForm& form)
{
    return form.Window->windowTitle().toStdString();
}

void SetFormCaption(TNativeForm& form, const String& caption)
{
    form.Window->setWindowTitle(QString::fromStdString(caption));
}

int ClientWidth(const TNativeForm& form)
{
    return form.Window->width();
}

int ClientHeight(const TNativeForm& form)
{
    return form.Window->height();
}

void ShowForm(TNativeForm& form, TNativeControl* focus)
{
    if (focus && !form.Window->isAncestorOf(form.Window->focusWidget()))
        focus->Widget->setFocus(Qt::OtherFocusReason);
    form.Window->show();
}

} // namespace Native

#include "Form.moc"
