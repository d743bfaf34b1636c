// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

// A check box that toggles wherever it is clicked inside its bounds, not only
// on its indicator and text.
class CheckBoxWidget : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
