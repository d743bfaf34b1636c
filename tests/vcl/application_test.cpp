// SPDX-License-Identifier: MIT
#include "vcl/TApplication.h"
#include "vcl/internal/ProgramTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores only.
    const char* name;
    const char* path;
    const char* title;
    // GoogleTest finds this by the argument's type and prints the short name in place of the
    // object's raw bytes.
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

class TitleTest : public testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleTest, FollowsTheProgramFileName)
{
    // The title is what follows the last slash or backslash, cut at the first full stop. Its first
    // letter stays as it is and the others become small: RecoGnizer gives Recognizer, while
    // recognizer keeps its small r. Nothing before the full stop, or after the last separator,
    // gives an empty title.
    EXPECT_EQ(TitleFromProgramFile(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleTest,
                         testing::Values(TitleCase{"UnixPath", "/usr/bin/recognizer", "recognizer"},
                                         TitleCase{"WindowsPathInCapitals", "C:\\Apps\\PROJECT1.EXE", "Project1"},
                                         TitleCase{"SeveralFullStops", "/opt/My.Tool.bin", "My"},
                                         TitleCase{"BothSeparators", "a/b\\RecoGnizer", "Recognizer"},
                                         TitleCase{"Cyrillic", "Распознаватель.exe", "Распознаватель"},
                                         TitleCase{"CyrillicCapitals", "/x/ПРОГРАММА", "Программа"},
                                         TitleCase{"HiddenFile", "/x/.hidden", ""}, TitleCase{"Empty", "", ""},
                                         TitleCase{"Folder", "/dir/", ""}),
                         [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// This suite runs as the program file vcl_test.
TEST(Application, TitleComesFromTheRunningProgram)
{
    // Renaming the test program changes this title as well.
    EXPECT_EQ(Application->Title(), "vcl_test");
}

} // namespace
