// SPDX-License-Identifier: MIT
// What every text box holds to, the component's and each window system's.
#pragma once

// The most characters a user may put into a text box. The program's own
// writes may be longer, and the user can still edit what it wrote.
inline constexpr int TextBoxUserLimit = 200'000;
