// SPDX-License-Identifier: MIT
#include "TButton.h"

TButton::TButton(TForm* Parent) : TButtonControl(Parent, TControlKind::Button) {}
