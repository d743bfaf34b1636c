// SPDX-License-Identifier: MIT
#include "WebObjects.h"

// Wraps the page's object handle in an owning val; 0 gives undefined.
extern "C" emscripten::EM_VAL vclTestPageObject(TPageObject number); // objects.js

val PageObject(TPageObject object)
{
    return object ? val::take_ownership(vclTestPageObject(object)) : val::undefined();
}
