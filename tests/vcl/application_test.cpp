// SPDX-License-Identifier: MIT
#include "vcl/Native.h"
#include "vcl/TApplication.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

class TitleTest : public testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleTest, FollowsTheProgramFileName)
{
    EXPECT_EQ(TitleFromProgramFile(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleTest,
    testing::Values(TitleCase{"/usr/bin/recognizer", "recognizer"}, TitleCase{"C:\\Apps\\PROJECT1.EXE", "Project1"},
                    TitleCase{"/opt/My.Tool.bin", "My"}, TitleCase{"a/b\\RecoGnizer", "Recognizer"},
                    TitleCase{"Распознаватель.exe", "Распознаватель"}, TitleCase{"/x/ПРОГРАММА", "Программа"},
                    TitleCase{"/x/.hidden", ""}, TitleCase{"", ""}, TitleCase{"/dir/", ""}));

// This suite runs as the program file vcl_test.
TEST(Application, TitleComesFromTheRunningProgram)
{
    EXPECT_EQ(Application->Title(), "vcl_test");
}

} // namespace
