// SPDX-License-Identifier: MIT
// A form and the reading of its design, alike on every window system.
#include "vcl/TForm.h"

#include "contract/Native.h"
#include "internal/DesignScale.h"
#include "internal/Events.h"
#include "internal/Layout.h"
#include "internal/NativeAccess.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"

#include <optional>
#include <set>

namespace {

// Builds a form and its controls from a design, then passes caption and size calls on to the
// native window. ReadDesign drives the steps in a fixed order: scale the rows if needed, create
// the window, create the controls, link labels and describing text boxes to them, and last bind
// the program's fields and the creation handler. The later steps look controls up in Controls_, so
// it must be filled by then. A design that does not match the program ends in an exception.
std::unique_ptr<TControl> NewControl(TControlKind kind, TForm* owner, TNativeHandle<TNativeControl> native)
{
    switch (kind) {
    case TControlKind::Label:
        return std::make_unique<TLabel>(owner, std::move(native));
    case TControlKind::Edit:
        return std::make_unique<TEdit>(owner, std::move(native));
    case TControlKind::Button:
        return std::make_unique<TButton>(owner, std::move(native));
    case TControlKind::CheckBox:
        return std::make_unique<TCheckBox>(owner, std::move(native));
    case TControlKind::Memo:
        return std::make_unique<TMemo>(owner, std::move(native));
    }
    // A kind outside the cases above throws here, so callers never get a null control.
    throw Exception("Unknown control kind");
}

// The result refers into methods; callers copy the handler by assigning it. The first exact match
// of the name wins.
const TNotifyEvent& FindMethod(const std::vector<TForm::TPublishedMethod>& methods, const String& name)
{
    for (const auto& method : methods)
        if (method.Name == name)
            return method.Handler;
    throw Exception("Method '" + name + "' not found");
}

} // namespace

TForm::TForm(TComponent* Owner) : TComponent(Owner) {}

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

// The first control in the tab order that is enabled now takes the focus.
void TForm::Show()
{
    // The result indexes Controls_, not TabOrder_. If it is empty, the form shows with a null
    // focus.
    const std::optional<std::size_t> first =
        FirstEnabled(TabOrder_, [this](std::size_t i) { return Controls_[i]->Enabled(); });
    Native::ShowForm(*Native_, first ? &TNativeAccess::Of(*Controls_[*first]) : nullptr);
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
    const int screen = Native::ScreenPixelsPerInch();
    std::optional<TFormDesign> scaled;
    // The scaled copy lives in this function because laidOut refers to it until the end.
    if (!IsLaidOutFor(design, screen))
        scaled = ScaleDesign(design, screen,
                             [&](const TFontDesign& font) { return Native::TextHeight(design.FontName, font); });
    const TFormDesign& laidOut = scaled ? *scaled : design;
    // Set before the controls are made, since the errors below quote the form's name.
    SetName(laidOut.Name);
    Native_ = Native::CreateForm(FormRow(laidOut));
    CreateControls(laidOut, methods);
    FollowNamesForAssistiveTechnology(laidOut.Controls);
    BindFields(fields);
    // Only stores the handler; AfterConstruction fires it.
    if (!laidOut.OnCreate.empty())
        OnCreate = FindMethod(methods, laidOut.OnCreate);
}

void TForm::CreateControls(const TFormDesign& laidOut, const std::vector<TPublishedMethod>& methods)
{
    const std::vector<TControlDesign>& rows = laidOut.Controls;
    // Label links and fields find controls by name, so a repeated name is refused before any
    // native control is made.
    std::set<String, std::less<>> names;
    for (const TControlDesign& row : rows)
        if (!names.insert(row.Name).second)
            throw Exception("Control '" + row.Name + "' appears twice in the design of " + Name());
    const Native::TControlLayout layout = ControlLayout(laidOut);
    TabOrder_ = layout.TabOrder;
    // The handle at i belongs to the row at i and moves into the component, which then owns it.
    std::vector<TNativeHandle<TNativeControl>> natives = Native::CreateControls(*Native_, layout);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::unique_ptr<TControl> control = NewControl(rows[i].Kind, this, std::move(natives[i]));
        control->ReadDesign(rows[i]);
        if (!rows[i].OnClick.empty()) {
            TNotifyEvent* click = control->ClickEvent();
            if (!click)
                throw Exception("Control '" + rows[i].Name + "' has no click event");
            *click = FindMethod(methods, rows[i].OnClick);
        }
        // Pushed in row order, so that Controls_[i] is the control of rows[i]; the tab order and
        // the links for assistive technology index it that way.
        Controls_.push_back(std::move(control));
    }
}

void TForm::FollowNamesForAssistiveTechnology(const std::vector<TControlDesign>& rows)
{
    // Runs once all controls exist, so a row may name a later one: if rows[0] is labelled by the
    // label in rows[1], Controls_[0] is registered with the label in Controls_[1].
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].LabelledBy.empty())
            FindControl<TLabel>(rows[i].LabelledBy, rows[i].Name)
                ->AddNamedControl(*Controls_[i], rows[i].Options.NameWithoutLabel);
        if (!rows[i].Options.DescribedBy.empty())
            FindControl<TEdit>(rows[i].Options.DescribedBy, rows[i].Name)->AddDescribedControl(*Controls_[i]);
    }
}

void TForm::BindFields(const std::vector<TPublishedField>& fields)
{
    // Fields and controls must match both ways. With controls A and B but a field for A alone,
    // bound holds only A and the last loop throws for B.
    std::set<String, std::less<>> bound;
    for (const TPublishedField& field : fields) {
        TComponent* component = FindComponent(field.Name);
        if (!component)
            throw Exception("Field '" + field.Name + "' has no control in the design of " + Name());
        // Bind casts to the field's own type; on a mismatch it leaves the field null and returns
        // false.
        if (!field.Bind(component))
            throw Exception("Field '" + field.Name + "' is of another kind than its control in the design of " +
                            Name());
        bound.insert(field.Name);
    }
    for (const auto& control : Controls_)
        if (!bound.contains(control->Name()))
            throw Exception("Control '" + control->Name() + "' of the design of " + Name() + " has no field");
}
