// SPDX-License-Identifier: MIT
// A form's window in Qt.
#include "DesignScale.h"
#include "Fonts.h"
#include "QtNative.h"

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

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

} // namespace

TForm::TForm(TComponent* Owner)
    : TComponent(Owner), Native_(std::make_unique<TNativeForm>(TNativeForm{std::make_unique<QWidget>(), {}}))
{
    WindowOf(*this)->installEventFilter(new DesktopFontFollower(WindowOf(*this)));
}

// The controls go first (they are declared after the window); their widgets
// then go with the window.
TForm::~TForm() = default;

String TForm::Caption() const
{
    return WindowOf(*this)->windowTitle().toStdString();
}

void TForm::SetCaption(const String& caption)
{
    WindowOf(*this)->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const
{
    return WindowOf(*this)->width();
}

int TForm::ClientHeight() const
{
    return WindowOf(*this)->height();
}

void TForm::Show()
{
    WindowOf(*this)->show();
}

TFormDesign TForm::ReadWindow(const TFormDesign& design)
{
    QWidget* window = WindowOf(*this);
    const QString fontFamily = FontFamilyFor(design.FontName);
    TFormDesign scaled = ScaleDesign(design, fontFamily, ScreenPixelsPerInch());
    SetName(scaled.Name);
    window->setObjectName(QString::fromStdString(scaled.Name));
    SetCaption(scaled.Caption);
    window->setFont(DesignFont(fontFamily, scaled.Font));
    // The form's colour is the buttons' face; a palette of the form's own costs
    // every control a resolution, so it is set only where the two differ.
    QPalette palette = window->palette();
    if (palette.color(QPalette::Window) != palette.color(QPalette::Button)) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        window->setPalette(palette);
    }
    window->setAutoFillBackground(true);
    window->resize(scaled.ClientWidth, scaled.ClientHeight);
    return scaled;
}

// While the controls are built, the application's font is the form's: a text
// box lays out its first, empty text in the application's font before it
// takes the form's, and that would load the desktop's face for nothing
// (5 % of the instructions to the first paint).
void TForm::BeginControls()
{
    Native_->DesktopFont = QGuiApplication::font();
    QGuiApplication::setFont(WindowOf(*this)->font());
}

void TForm::EndControls()
{
    QGuiApplication::setFont(Native_->DesktopFont);
}

void TForm::LinkTabOrder(const std::vector<TControl*>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*order[i - 1]), WidgetOf(*order[i]));
}
