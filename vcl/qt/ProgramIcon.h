// SPDX-License-Identifier: MIT
#pragma once

// The program's icon in all its sizes, for every window.
void LoadProgramIcon();
