// SPDX-License-Identifier: MIT
// The window system's object behind a form or a control: for the shared
// layer's own code and for each half's test drivers, never for the program.
#pragma once

struct TNativeAccess {
    // TForm gives its TNativeForm, TControl its TNativeControl.
    template <class TComponentClass> static auto& Of(const TComponentClass& component) { return *component.Native_; }
};
