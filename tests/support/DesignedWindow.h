// SPDX-License-Identifier: MIT
// The main window as its user sees it at start (DesignedWindow.inc), as data.
#pragma once

#include <cstddef>
#include <string_view>

namespace Designed {

enum class Kind { Label, Edit, Button, CheckBox, Memo };

struct Control {
    const char* name;
    Kind kind;
    bool sizedToCaption;
    int left, top, width, height;
    const char* text;
};

#define CLIENT_AREA(width, height) inline constexpr int ClientWidth = width, ClientHeight = height;
#define CONTROL(name, kind, sizedToCaption, left, top, width, height, text)
#include "tests/support/DesignedWindow.inc"
#undef CLIENT_AREA
#undef CONTROL

inline constexpr Control Controls[] = {
#define CLIENT_AREA(width, height)
#define CONTROL(name, kind, sizedToCaption, left, top, width, height, text)                                            \
    {name, Kind::kind, sizedToCaption, left, top, width, height, text},
#include "tests/support/DesignedWindow.inc"
#undef CLIENT_AREA
#undef CONTROL
};

// The control of that name; null for none.
inline const Control* Find(std::string_view name)
{
    for (const Control& control : Controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

} // namespace Designed
