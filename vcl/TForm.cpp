// SPDX-License-Identifier: MIT
// A form and the reading of its design, alike on every window system.
#include "TForm.h"

#include "DesignScale.h"
#include "Events.h"
#include "Native.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TMemo.h"

#include <algorithm>
#include <set>

namespace {

std::unique_ptr<TControl> CreateControl(TControlKind kind, TForm* parent)
{
    switch (kind) {
    case TControlKind::Label:
        return std::make_unique<TLabel>(parent);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(parent);
    case TControlKind::Button:
        return std::make_unique<TButton>(parent);
    case TControlKind::CheckBox:
        return std::make_unique<TCheckBox>(parent);
    case TControlKind::Memo:
        return std::make_unique<TMemo>(parent);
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

} // namespace

TForm::TForm(TComponent* Owner) : TComponent(Owner), Native_(Native::CreateForm()) {}

TForm::~TForm() = default;

String TForm::Caption() const
{
    return Native::FormCaption(*Native_);
}

void TForm::SetCaption(const String& caption)
{
    Native::SetFormCaption(*Native_, caption);
}

int TForm::ClientWidth() const
{
    return Native::ClientWidth(*Native_);
}

int TForm::ClientHeight() const
{
    return Native::ClientHeight(*Native_);
}

void TForm::Show()
{
    Native::ShowForm(*Native_);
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
        RunEventHandler([this] { OnCreate(this); });
}

void TForm::ReadDesign(const TFormDesign& design, const std::vector<TPublishedField>& fields,
                       const std::vector<TPublishedMethod>& methods)
{
    const TFormDesign laidOut = ScaleDesign(design, Native::ScreenPixelsPerInch(), [&](const TFontDesign& font) {
        return Native::TextHeight(design.FontName, font);
    });
    SetName(laidOut.Name);
    Native::SetUpForm(*Native_, laidOut);
    SetCaption(laidOut.Caption);
    CreateControls(laidOut.Controls, methods);
    Native::FinishForm(*Native_, TabOrder(laidOut.Controls));
    NameForAssistiveTechnology(laidOut.Controls);
    BindFields(fields);
    if (!laidOut.OnCreate.empty())
        OnCreate = FindMethod(methods, laidOut.OnCreate);
}

void TForm::CreateControls(const std::vector<TControlDesign>& rows, const std::vector<TPublishedMethod>& methods)
{
    for (const TControlDesign& row : rows) {
        if (FindComponent(row.Name))
            throw Exception("Control '" + row.Name + "' appears twice in the design of " + Name());
        std::unique_ptr<TControl> control = CreateControl(row.Kind, this);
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
std::vector<TNativeControl*> TForm::TabOrder(const std::vector<TControlDesign>& rows) const
{
    std::vector<std::size_t> tabStops;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TabOrder != NoTab)
            tabStops.push_back(i);
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [&](std::size_t a, std::size_t b) { return rows[a].TabOrder < rows[b].TabOrder; });
    std::vector<TNativeControl*> order;
    for (std::size_t i : tabStops)
        order.push_back(&Controls_[i]->Native());
    return order;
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
