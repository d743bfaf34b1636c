// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <QString>

// The family to ask Qt for when a design names a font. Tahoma comes from
// Debian's fonts-wine, outside fontconfig's paths, and is required: without
// it this raises an Exception.
QString FontFamilyFor(const String& designName);
