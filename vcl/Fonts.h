// SPDX-License-Identifier: MIT
#pragma once

#include "rtl/SysUtils.h"

#include <QString>

// The family to ask Qt for when a design names a font. Tahoma comes from the
// Wine font package where it is installed, outside fontconfig's paths.
QString FontFamilyFor(const String& designName);
