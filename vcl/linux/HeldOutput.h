// SPDX-License-Identifier: MIT
// What a toolkit and the X library say while the window system starts, held
// back: when no display can be opened they would say it at length before the
// program says it in one line.
#pragma once

#include <string>
#include <string_view>

// Output written straight to standard error, by the X library for one, is
// taken aside into a memory file while it is held.
class HeldStandardError
{
public:
    HeldStandardError() = default;
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;
    ~HeldStandardError() { Release(); }

    void Hold();
    // Gives standard error back and returns what was written meanwhile.
    std::string Release();

private:
    void Close();

    int held_ = -1;
    int saved_ = -1;
};

// Writes all of the text, as far as standard error takes it.
void WriteToStandardError(std::string_view text);
