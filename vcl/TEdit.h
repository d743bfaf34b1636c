#pragma once

#include "TControl.h"

class QLineEdit;

// A single-line text box with no length limit.
class TEdit : public TControl
{
public:
    explicit TEdit(TComponent* Owner, QWidget* parent);

    String Text() const;
    void SetText(const String& text);

    void ReadDesign(const TControlDesign& design, const TDesignScale& scale) override;

private:
    QLineEdit* Edit_;
};
