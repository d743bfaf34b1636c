// SPDX-License-Identifier: MIT
// The page's script with the run-time's line breaks written in, at build
// time under Node: the file named, its "@LINE_BREAKS@" each break as a
// character of a JavaScript pattern (\uXXXX).
//   line_breaks SCRIPT > OUTPUT
#include "vcl/rtl/Unicode.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return std::fputs("usage: line_breaks SCRIPT\n", stderr), 2;
    std::ifstream file(argv[1]);
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    constexpr std::string_view Placeholder = "@LINE_BREAKS@";
    const std::size_t at = script.find(Placeholder);
    if (!file || at == std::string::npos)
        return std::fprintf(stderr, "line_breaks: %s has no %s\n", argv[1], Placeholder.data()), 1;
    std::string breaks;
    for (char32_t c : LineBreaks) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
        breaks += escaped;
    }
    const std::string written = script.substr(0, at) + breaks + script.substr(at + Placeholder.size());
    return std::fputs(written.c_str(), stdout) < 0 ? 1 : 0;
}
