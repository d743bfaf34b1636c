// SPDX-License-Identifier: MIT
#include "vcl/TButton.h"

// Takes over the handle; the base constructor has already connected the click.
TButton::TButton(TComponent* Owner, TNativeHandle<TNativeControl> native) : TButtonControl(Owner, std::move(native)) {}
