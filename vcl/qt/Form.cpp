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

// Qt follows a change of the desktop's font only until the program has set a
// font of its own, as the form does while it builds its controls; from then
// on the forms carry the change over.
class DesktopFontFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange) {
            const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (QGuiApplication::font() != desktop)
                QGuiApplication::setFont(desktop);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The application's font is the desktop's again once the controls are built.
void EndControls(TNativeForm& form)
{
    if (form.DesktopFont)
        QGuiApplication::setFont(*std::exchange(form.DesktopFont, std::nullopt));
}

} // namespace

void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    EndControls(*form);
    delete form;
}

namespace Native {

TNativeHandle<TNativeForm> CreateForm()
{
    TNativeHandle<TNativeForm> form(new TNativeForm{std::make_unique<QWidget>(), std::nullopt});
    form->Window->installEventFilter(new DesktopFontFollower(form->Window.get()));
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

// While the controls are built, the application's font is the form's: a text
// box lays out its first, empty text in the application's font before it
// takes the form's, and that would load the desktop's face for nothing
// (5 % of the instructions to the first paint).
void SetUpForm(TNativeForm& form, const TFormDesign& laidOut)
{
    QWidget* window = form.Window.get();
    window->setObjectName(QString::fromStdString(laidOut.Name));
    window->setFont(DesignFont(FontFamilyFor(laidOut.FontName), laidOut.Font));
    // The form's colour is the buttons' face; a palette of the form's own costs
    // every control a resolution, so it is set only where the two differ.
    QPalette palette = window->palette();
    if (palette.color(QPalette::Window) != palette.color(QPalette::Button)) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        window->setPalette(palette);
    }
    window->setAutoFillBackground(true);
    window->resize(laidOut.ClientWidth, laidOut.ClientHeight);
    form.DesktopFont = QGuiApplication::font();
    QGuiApplication::setFont(window->font());
}

void FinishForm(TNativeForm& form, const std::vector<TNativeControl*>& tabOrder)
{
    EndControls(form);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1]->Widget, tabOrder[i]->Widget);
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

void ShowForm(TNativeForm& form)
{
    form.Window->show();
}

} // namespace Native
