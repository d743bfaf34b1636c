#include "TForm.h"

#include "DesignScale.h"
#include "TApplication.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TMemo.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

void SetOnClick(TControl& control, TNotifyEvent handler)
{
    if (auto* button = dynamic_cast<TButton*>(&control))
        button->OnClick = std::move(handler);
    else if (auto* checkBox = dynamic_cast<TCheckBox*>(&control))
        checkBox->OnClick = std::move(handler);
    else
        throw Exception("Control '" + control.Name() + "' has no click event");
}

} // namespace

TForm::TForm(TComponent* Owner) : TComponent(Owner), Window_(std::make_unique<QWidget>()) {}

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

void TForm::Close()
{
    Window_->close();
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
    const TDesignScale scale = MakeDesignScale(design, ScreenPixelsPerInch());

    SetName(design.Name);
    Window_->setObjectName(QString::fromStdString(design.Name));
    SetCaption(design.Caption);
    Window_->setFont(scale.Font(design.Font));
    QPalette palette = Window_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    Window_->setPalette(palette);
    Window_->setAutoFillBackground(true);
    Window_->resize(scale.Size(design.ClientWidth), scale.Size(design.ClientHeight));

    for (const TControlDesign& row : design.Controls) {
        std::unique_ptr<TControl> control = CreateControl(row.Kind, this, Window_.get());
        control->ReadDesign(row, scale);
        if (!row.OnClick.empty())
            SetOnClick(*control, FindMethod(methods, row.OnClick));
        Controls_.push_back(std::move(control));
    }

    // Controls_ holds the controls in the rows' order.
    std::vector<std::size_t> tabStops;
    for (std::size_t i = 0; i < design.Controls.size(); ++i)
        if (design.Controls[i].TabOrder != NoTab)
            tabStops.push_back(i);
    std::stable_sort(tabStops.begin(), tabStops.end(), [&](std::size_t a, std::size_t b) {
        return design.Controls[a].TabOrder < design.Controls[b].TabOrder;
    });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(Controls_[tabStops[i - 1]]->Widget(), Controls_[tabStops[i]]->Widget());

    for (const TPublishedField& field : fields) {
        TComponent* component = FindComponent(field.Name);
        if (!component || !field.Bind(component))
            throw Exception("Field '" + field.Name + "' does not match the design of " + design.Name);
    }
    if (!design.OnCreate.empty())
        OnCreate = FindMethod(methods, design.OnCreate);
}
