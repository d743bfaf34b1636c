// SPDX-License-Identifier: MIT
#include "TForm.h"

#include "DesignScale.h"
#include "Fonts.h"
#include "TApplication.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TMemo.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

std::unique_ptr<TControl> CreateControl(TControlKind kind, TComponent* owner, QWidget* parent)
{
    switch (kind) {
    case TControlKind::Label:
        return std::make_unique<TLabel>(owner, parent);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(owner, parent);
    case TControlKind::Button:
        return std::make_unique<TButton>(owner, parent);
    case TControlKind::CheckBox:
        return std::make_unique<TCheckBox>(owner, parent);
    case TControlKind::Memo:
        return std::make_unique<TMemo>(owner, parent);
    }
    throw Exception("Unknown control kind");
}

const TNotifyEvent& FindMethod(const std::vector<TForm::TPublishedMethod>& methods, const String& name)
{
    for (const auto& method : methods)
        if (method.Name == name)
            return method.Handler;
    throw Exception("Method '" + name + "' not found");
}

// While the controls are built, the application's font is the form's: a text
// box lays out its first, empty text in the application's font before it
// takes the form's, and that would load the desktop's face for nothing.
class ApplicationFontWhileBuilding
{
public:
    explicit ApplicationFontWhileBuilding(const QFont& font) : Desktop_(QGuiApplication::font())
    {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhileBuilding() { QGuiApplication::setFont(Desktop_); }

private:
    QFont Desktop_;
};

// Qt follows a change of the desktop's font only until the program has set a
// font of its own, as above; from then on the forms carry the change over.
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

TForm::TForm(TComponent* Owner) : TComponent(Owner), Window_(std::make_unique<QWidget>())
{
    Window_->installEventFilter(new DesktopFontFollower(Window_.get()));
}

TForm::~TForm() = default;

String TForm::Caption() const
{
    return Window_->windowTitle().toStdString();
}

void TForm::SetCaption(const String& caption)
{
    Window_->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const
{
    return Window_->width();
}

int TForm::ClientHeight() const
{
    return Window_->height();
}

void TForm::Show()
{
    Window_->show();
}

TComponent* TForm::FindComponent(std::string_view name) const
{
    for (const auto& control : Controls_)
        if (control->Name() == name)
            return control.get();
    return nullptr;
}

void TForm::AfterConstruction()
{
    if (OnCreate)
        Application->Dispatch([this] { OnCreate(this); });
}

void TForm::ReadDesign(const TFormDesign& design, const std::vector<TPublishedField>& fields,
                       const std::vector<TPublishedMethod>& methods)
{
    const QString fontFamily = FontFamilyFor(design.FontName);
    const TFormDesign scaled = ScaleDesign(design, fontFamily, ScreenPixelsPerInch());
    ReadWindow(scaled, fontFamily);
    {
        const ApplicationFontWhileBuilding formFont(Window_->font());
        CreateControls(scaled.Controls, methods);
    }
    SetTabOrder(scaled.Controls);
    NameForAssistiveTechnology(scaled.Controls);
    BindFields(fields);
    if (!scaled.OnCreate.empty())
        OnCreate = FindMethod(methods, scaled.OnCreate);
}

void TForm::ReadWindow(const TFormDesign& design, const QString& fontFamily)
{
    SetName(design.Name);
    Window_->setObjectName(QString::fromStdString(design.Name));
    SetCaption(design.Caption);
    Window_->setFont(DesignFont(fontFamily, design.Font));
    // The form's colour is the buttons' face; a palette of the form's own costs
    // every control a resolution, so it is set only where the two differ.
    QPalette palette = Window_->palette();
    if (palette.color(QPalette::Window) != palette.color(QPalette::Button)) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        Window_->setPalette(palette);
    }
    Window_->setAutoFillBackground(true);
    Window_->resize(design.ClientWidth, design.ClientHeight);
}

void TForm::CreateControls(const std::vector<TControlDesign>& rows, const std::vector<TPublishedMethod>& methods)
{
    for (const TControlDesign& row : rows) {
        if (FindComponent(row.Name))
            throw Exception("Control '" + row.Name + "' appears twice in the design of " + Name());
        std::unique_ptr<TControl> control = CreateControl(row.Kind, this, Window_.get());
        control->ReadDesign(row);
        if (!row.OnClick.empty()) {
            TNotifyEvent* click = control->ClickEvent();
            if (!click)
                throw Exception("Control '" + row.Name + "' has no click event");
            *click = FindMethod(methods, row.OnClick);
        }
        Controls_.push_back(std::move(control));
    }
}

// Controls_ holds the controls in the rows' order.
void TForm::SetTabOrder(const std::vector<TControlDesign>& rows)
{
    std::vector<std::size_t> tabStops;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TabOrder != NoTab)
            tabStops.push_back(i);
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [&](std::size_t a, std::size_t b) { return rows[a].TabOrder < rows[b].TabOrder; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(Controls_[tabStops[i - 1]]->Widget(), Controls_[tabStops[i]]->Widget());
}

void TForm::NameForAssistiveTechnology(const std::vector<TControlDesign>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].LabelledBy.empty())
            FindControl<TLabel>(rows[i].LabelledBy, rows[i].Name)->AddNamedControl(*Controls_[i]);
        if (!rows[i].Options.DescribedBy.empty())
            FindControl<TEdit>(rows[i].Options.DescribedBy, rows[i].Name)->AddDescribedControl(*Controls_[i]);
    }
}

void TForm::BindFields(const std::vector<TPublishedField>& fields)
{
    std::set<String, std::less<>> bound;
    for (const TPublishedField& field : fields) {
        TComponent* component = FindComponent(field.Name);
        if (!component)
            throw Exception("Field '" + field.Name + "' has no control in the design of " + Name());
        if (!field.Bind(component))
            throw Exception("Field '" + field.Name + "' is of another kind than its control in the design of " +
                            Name());
        bound.insert(field.Name);
    }
    for (const auto& control : Controls_)
        if (!bound.contains(control->Name()))
            throw Exception("Control '" + control->Name() + "' of the design of " + Name() + " has no field");
}
