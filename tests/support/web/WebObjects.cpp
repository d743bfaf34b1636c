// SPDX-License-Identifier: MIT
#include "WebObjects.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(emscripten::EM_VAL, HandleOf, (TPageObject object), {
    return Emval.toHandle(Module.vcl.get(object));
});
// clang-format on

} // namespace

val PageObject(TPageObject object)
{
    return object ? val::take_ownership(HandleOf(object)) : val::undefined();
}
