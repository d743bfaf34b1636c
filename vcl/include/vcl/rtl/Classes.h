// SPDX-License-Identifier: MIT
// The roots of the component layer: objects, named components and events.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <functional>

class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// Sender is the control whose event fired.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Components are owned through std::unique_ptr; the owner passed on creation
// is not kept.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent* /*Owner*/) {}

    const String& Name() const { return Name_; }
    void SetName(const String& name) { Name_ = name; }
    int Tag() const { return Tag_; }
    void SetTag(int tag) { Tag_ = tag; }

private:
    String Name_;
    int Tag_ = 0;
};
