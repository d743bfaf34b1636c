// SPDX-License-Identifier: MIT
// What the controls' widgets share, whatever their kind (QtKind.h).
#include "QtKind.h"

#include <QGuiApplication>

#include <cstdlib>

// Builds the Qt widgets for a form's rows and gives plain calls to read, change and listen to
// them. CreateControls makes one control per row, in row order, and then links the tab chain,
// which needs the widgets to exist first. A handle pairs a widget with its kind, and later calls
// switch on that kind to reach the widget as the right class. Widgets are children of the form's
// window, so a handle is of no use once the window is gone.
QFont ControlFont(const TNativeForm& form, const TControlFont& design)
{
    // Family, and size when the design gives no height, come from the window. Heights of -11 and
    // 11 both give 11 pixels.
    QFont font = form.Window->font();
    if (design.Height)
        font.setPixelSize(std::abs(*design.Height));
    font.setBold(design.Bold);
    return font;
}

namespace {

// Each kind in the order of TControlKind.
const TQtKind& KindOf(TControlKind kind)
{
    static const TQtKind* const Kinds[] = {&QtLabel, &QtEdit, &QtButton, &QtCheckBox, &QtMemo};
    return *Kinds[static_cast<std::size_t>(kind)];
}

TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, const Native::TControlRow& row)
{
    const TQtKind& kind = KindOf(row.Kind);
    TNativeHandle<TNativeControl> control(new TNativeControl{kind.Make(form.Window.get()), &kind, row.AutoSize});
    QWidget* widget = control->Widget;
    widget->setObjectName(QString::fromStdString(row.Name));
    if (!row.Font.IsParentFont())
        widget->setFont(ControlFont(form, row.Font));
    if (kind.FitToFont)
        kind.FitToFont(*control);
    const QSize size = row.AutoSize ? CaptionSize(widget->font(), QString::fromStdString(row.Text))
                                    : QSize(row.Bounds.Width, row.Bounds.Height);
    widget->setGeometry(row.Bounds.Left, row.Bounds.Top, size.width(), size.height());
    widget->setFocusPolicy(row.TabPosition != NoTab ? Qt::StrongFocus : Qt::NoFocus);
    kind.SetDesign(*control, row);
    if (!row.Enabled)
        widget->setEnabled(false);
    if (row.AccessibleName)
        widget->setAccessibleName(QString::fromStdString(*row.AccessibleName));
    if (row.AccessibleDescription)
        widget->setAccessibleDescription(QString::fromStdString(*row.AccessibleDescription));
    return control;
}

// While the controls are built, the application's font is the form's: a text
// box lays out its first, empty text in the application's font before it
// takes the form's, and that would load the desktop's face for nothing
// (5 % of the instructions to the first paint, startup_bench).
class FormFontWhileBuilding
{
public:
    // The desktop's font is saved before the body replaces it, and the destructor puts it back.
    // Copying is barred because a second destructor would restore the font again at the wrong
    // time.
    explicit FormFontWhileBuilding(const QFont& form) : Desktop_(QGuiApplication::font())
    {
        QGuiApplication::setFont(form);
    }
    ~FormFontWhileBuilding() { QGuiApplication::setFont(Desktop_); }
    FormFontWhileBuilding(const FormFontWhileBuilding&) = delete;
    FormFontWhileBuilding& operator=(const FormFontWhileBuilding&) = delete;

private:
    QFont Desktop_;
};

} // namespace

// The widget belongs to the form's window, which deletes it with its children.
void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    delete control;
}

namespace Native {

std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const TControlLayout& layout)
{
    std::vector<TNativeHandle<TNativeControl>> controls;
    controls.reserve(layout.Rows.size());
    {
        const FormFontWhileBuilding building(form.Window->font());
        for (const TControlRow& row : layout.Rows)
            controls.push_back(CreateControl(form, row));
    }
    for (std::size_t i = 1; i < layout.TabOrder.size(); ++i)
        QWidget::setTabOrder(controls[layout.TabOrder[i - 1]]->Widget, controls[layout.TabOrder[i]]->Widget);
    return controls;
}

TBounds Bounds(const TNativeControl& control)
{
    const QRect geometry = control.Widget->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

bool Enabled(const TNativeControl& control)
{
    // Qt also reports a widget as disabled while a parent is, so this can be false after
    // SetEnabled was given true.
    return control.Widget->isEnabled();
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    control.Widget->setEnabled(enabled);
}

String Text(const TNativeControl& control)
{
    return control.Kind->Text(control).toStdString();
}

void SetText(TNativeControl& control, const String& text)
{
    control.Kind->SetText(control, QString::fromStdString(text));
}

void OnClick(TNativeControl& control, std::function<void()> handler)
{
    if (!control.Kind->OnClick)
        throw Exception("the control " + control.Widget->objectName().toStdString() + " has no click");
    control.Kind->OnClick(control, std::move(handler));
}

// Qt's buddy relation would name one widget only, and would show an "&" in a
// caption typed by the user as a keyboard shortcut instead.
void SetAccessibleName(TNativeControl& control, const String& name)
{
    control.Widget->setAccessibleName(QString::fromStdString(name));
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    control.Widget->setAccessibleDescription(QString::fromStdString(description));
}

} // namespace Native
