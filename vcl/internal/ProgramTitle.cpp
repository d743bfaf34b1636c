// SPDX-License-Identifier: MIT
#include "ProgramTitle.h"

#include "vcl/contract/Native.h"
#include "vcl/rtl/Unicode.h"

#include <algorithm>

// Cuts the path in place and uses a UTF-8 decode to find where the first character ends, so a
// multi-byte initial is kept whole.
String TitleFromProgramFile(const String& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    String name = path.substr(separator == String::npos ? 0 : separator + 1);
    // Without a full stop, find gives npos and the minimum keeps the whole name.
    name.resize(std::min(name.size(), name.find('.')));
    std::size_t second = 0;
    if (!name.empty())
        DecodeUtf8At(name, second);
    return name.substr(0, second) + Native::LowerCase(name.substr(second));
}
