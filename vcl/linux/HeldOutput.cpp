// SPDX-License-Identifier: MIT
#include "HeldOutput.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

// Catches what the process writes to descriptor 2 in an in-memory file from Hold until Release,
// which returns it as a string; if Hold fails, output goes on as before and Release returns an
// empty string.
void HeldStandardError::Hold()
{
    std::fflush(stderr);
    held_ = memfd_create("held-stderr", MFD_CLOEXEC);
    saved_ = held_ < 0 ? -1 : dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0)
        Close();
}

std::string HeldStandardError::Release()
{
    if (held_ < 0)
        return {};
    // Buffered text must reach the memory file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    std::string written;
    char buffer[4096];
    for (off_t at = 0;;) {
        // An explicit offset, since the writes left the file's own position at the end.
        const ssize_t count = pread(held_, buffer, sizeof buffer, at);
        if (count <= 0)
            break;
        written.append(buffer, static_cast<std::size_t>(count));
        at += count;
    }
    Close();
    return written;
}

void HeldStandardError::Close()
{
    if (saved_ >= 0)
        close(saved_);
    if (held_ >= 0)
        close(held_);
    saved_ = held_ = -1;
}

void WriteToStandardError(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // One write may take only part of the text.
        const ssize_t count = write(STDERR_FILENO, text.data() + at, text.size() - at);
        if (count <= 0)
            return;
        at += static_cast<std::size_t>(count);
    }
}
