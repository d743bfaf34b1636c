// SPDX-License-Identifier: MIT
// What controls do alike on every window system.
#include "TControl.h"

#include "Events.h"

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        RunEventHandler([&] { event(this); });
}
