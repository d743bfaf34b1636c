// SPDX-License-Identifier: MIT
// The window system's side of the layer's objects: each half of the layer
// defines these structs for itself, so that nothing of a window system
// shows here, and the shared objects own them through this handle. A half
// also defines how each goes: a form outlives its controls, the application
// its forms.
#pragma once

#include <memory>

struct TNativeApplication;
struct TNativeForm;
struct TNativeControl;

// Defined by each half, where the structs are complete.
struct TNativeDelete {
    void operator()(TNativeApplication* application) const noexcept;
    void operator()(TNativeForm* form) const noexcept;
    void operator()(TNativeControl* control) const noexcept;
};

template <class TNative> using TNativeHandle = std::unique_ptr<TNative, TNativeDelete>;
