// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/rtl/FormDesign.h"

// The main window as designed: its properties and its 47 controls in creation order.
extern const TFormDesign Form1Design;
