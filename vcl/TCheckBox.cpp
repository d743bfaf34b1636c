#include "TCheckBox.h"

#include "CheckBoxWidget.h"

TCheckBox::TCheckBox(TComponent* Owner, QWidget* parent) : TControl(Owner, new CheckBoxWidget(parent))
{
    CheckBox_ = static_cast<QCheckBox*>(Widget());
    // Toggled, not clicked: keyboard and assistive technology toggle without a click.
    QObject::connect(CheckBox_, &QCheckBox::toggled, CheckBox_, [this] { Fire(OnClick); });
}

String TCheckBox::Caption() const
{
    return CheckBox_->text().toStdString();
}

void TCheckBox::SetCaption(const String& caption)
{
    CheckBox_->setText(QString::fromStdString(caption));
}

bool TCheckBox::Checked() const
{
    return CheckBox_->isChecked();
}

void TCheckBox::ReadDesign(const TControlDesign& design, const TDesignScale& scale)
{
    TControl::ReadDesign(design, scale);
    SetCaption(design.Text);
}
