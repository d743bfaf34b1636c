#include "TButton.h"

#include <QPushButton>

TButton::TButton(TComponent* Owner, QWidget* parent) : TControl(Owner, new QPushButton(parent))
{
    Button_ = static_cast<QPushButton*>(Widget());
    QObject::connect(Button_, &QPushButton::clicked, Button_, [this] { Fire(OnClick); });
}

String TButton::Caption() const
{
    return Button_->text().toStdString();
}

void TButton::SetCaption(const String& caption)
{
    Button_->setText(QString::fromStdString(caption));
}

void TButton::ReadDesign(const TControlDesign& design, const TDesignScale& scale)
{
    TControl::ReadDesign(design, scale);
    SetCaption(design.Text);
}
