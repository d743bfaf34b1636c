// SPDX-License-Identifier: MIT
// The controls' widgets.
#include "ButtonWidget.h"
#include "CheckBoxWidget.h"
#include "EditWidget.h"
#include "MemoEditor.h"
#include "QtNative.h"
#include "TextMetrics.h"

#include <QGuiApplication>
#include <QLabel>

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

QWidget* NewWidget(TControlKind kind, QWidget* window)
{
    switch (kind) {
    case TControlKind::Label: {
        auto* label = new QLabel(window);
        // Captions are shown as typed: no markup, no accelerators.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        return label;
    }
    case TControlKind::Edit:
        return new EditWidget(window);
    case TControlKind::Button:
        return new ButtonWidget(window);
    case TControlKind::CheckBox:
        return new CheckBoxWidget(window);
    case TControlKind::Memo: {
        auto* memo = new MemoEditor(window);
        // Tab moves on to the next control, as in a dialog.
        memo->setTabChangesFocus(true);
        return memo;
    }
    }
    throw Exception("Unknown control kind");
}

// A label keeps its baseline where the design's line metrics put it.
void KeepDesignBaseline(QLabel* label)
{
    // With a design ascent of 13 and a font ascent of 11, the text moves down 2 pixels. A font
    // with the larger ascent gets no margin, as a negative one would cut into it.
    const int ascentDifference = DesignTextMetrics(label->font()).Ascent - label->fontMetrics().ascent();
    label->setContentsMargins(0, std::max(0, ascentDifference), 0, 0);
}

// The design names no vertical scroll bar: the memo's text scrolls with the cursor alone.
void SetUpMemo(MemoEditor* memo, const Native::TControlRow& row)
{
    memo->setMaxLength(row.MaxLength);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (row.HorizontalScroll) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    memo->setProgramText(QString::fromStdString(row.Text));
}

void SetDesignText(TNativeControl& control, const Native::TControlRow& row)
{
    const QString text = QString::fromStdString(row.Text);
    switch (control.Kind) {
    case TControlKind::Label:
        WidgetAs<QLabel>(control)->setWordWrap(row.WordWrap);
        WidgetAs<QLabel>(control)->setText(text);
        break;
    case TControlKind::Edit:
        // This write also empties the undo, so the user's first undo cannot take away the design's
        // text.
        WidgetAs<EditWidget>(control)->setProgramText(text);
        break;
    case TControlKind::Button:
    case TControlKind::CheckBox:
        WidgetAs<QAbstractButton>(control)->setText(text);
        break;
    case TControlKind::Memo:
        SetUpMemo(WidgetAs<MemoEditor>(control), row);
        break;
    }
}

TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, const Native::TControlRow& row)
{
    // The window is the widget's parent from the start, so if a later step throws, the handle
    // frees only the control and the window still deletes the widget.
    TNativeHandle<TNativeControl> control(
        new TNativeControl{NewWidget(row.Kind, form.Window.get()), row.Kind, row.AutoSize});
    QWidget* widget = control->Widget;
    widget->setObjectName(QString::fromStdString(row.Name));
    // The font has to be set before the baseline and the caption size are worked out, because both
    // read it back from the widget. A row with the parent's font keeps what the widget inherits
    // from the window.
    if (!row.Font.IsParentFont())
        widget->setFont(ControlFont(form, row.Font));
    if (row.Kind == TControlKind::Label)
        KeepDesignBaseline(WidgetAs<QLabel>(*control));
    const QSize size = row.AutoSize ? CaptionSize(widget->font(), QString::fromStdString(row.Text))
                                    : QSize(row.Bounds.Width, row.Bounds.Height);
    widget->setGeometry(row.Bounds.Left, row.Bounds.Top, size.width(), size.height());
    // A row without a tab position cannot take the focus by a click either, not just by Tab.
    widget->setFocusPolicy(row.TabPosition != NoTab ? Qt::StrongFocus : Qt::NoFocus);
    SetDesignText(*control, row);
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

std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const std::vector<TControlRow>& rows)
{
    std::vector<TNativeHandle<TNativeControl>> controls;
    controls.reserve(rows.size());
    {
        // The block ends the font's stay as soon as the last control is made, and also when
        // CreateControl throws.
        const FormFontWhileBuilding building(form.Window->font());
        for (const TControlRow& row : rows)
            controls.push_back(CreateControl(form, row));
    }
    // Tab positions serve as indexes into a list with one slot per row. Three rows with positions
    // 1, NoTab and 0 give the slots third widget, first widget, null. A position not below the row
    // count makes at() throw, and of two rows with the same position the later one takes the slot.
    std::vector<QWidget*> tabOrder(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TabPosition != NoTab)
            tabOrder.at(static_cast<std::size_t>(rows[i].TabPosition)) = controls[i]->Widget;
    // Dropping the empty slots closes gaps in the numbering, so the loop below can link neighbours
    // without a null check.
    std::erase(tabOrder, nullptr);
    // Qt's tab order is set pair by pair and must go from first to last: each call places the
    // second widget right after the first. With fewer than two widgets there is nothing to link.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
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
    switch (control.Kind) {
    case TControlKind::Label:
        return WidgetAs<QLabel>(control)->text().toStdString();
    case TControlKind::Edit:
        return WidgetAs<EditWidget>(control)->text().toStdString();
    case TControlKind::Button:
    case TControlKind::CheckBox:
        return WidgetAs<QAbstractButton>(control)->text().toStdString();
    // A memo's text is not read through this call: the result is empty whatever the memo holds.
    case TControlKind::Memo:
        break;
    }
    return {};
}

void SetText(TNativeControl& control, const String& text)
{
    const QString shown = QString::fromStdString(text);
    switch (control.Kind) {
    case TControlKind::Label:
        WidgetAs<QLabel>(control)->setText(shown);
        // An automatic size follows the caption, with the top left corner staying put. Buttons and
        // check boxes keep their bounds when their text changes.
        if (control.AutoSize)
            control.Widget->resize(CaptionSize(control.Widget->font(), shown));
        break;
    case TControlKind::Edit:
        WidgetAs<EditWidget>(control)->setProgramText(shown);
        break;
    case TControlKind::Button:
    case TControlKind::CheckBox:
        WidgetAs<QAbstractButton>(control)->setText(shown);
        break;
    // A memo ignores the write; its text is set once, when the control is created.
    case TControlKind::Memo:
        break;
    }
}

void OnClick(TNativeControl& control, std::function<void()> handler)
{
    // Only buttons and check boxes may come here. The widget is the connection's context as well
    // as its sender, so the handler is released with it. A further call adds a handler and does
    // not replace the earlier one.
    auto* button = WidgetAs<QAbstractButton>(control);
    // A check box's toggle, not its click: keyboard and assistive technology toggle without a click.
    if (control.Kind == TControlKind::CheckBox)
        QObject::connect(button, &QAbstractButton::toggled, button, [handler = std::move(handler)] { handler(); });
    else
        QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { handler(); });
}

void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    auto* edit = WidgetAs<EditWidget>(control);
    // This signal also comes from the program's own writes, so SetText runs the handler when the
    // text differs, and a handler that writes back a different text is entered again.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { handler(); });
}

bool Checked(const TNativeControl& control)
{
    // A push button that is not checkable reports false.
    return WidgetAs<QAbstractButton>(control)->isChecked();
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
