// SPDX-License-Identifier: MIT
// The real program as a screen reader on Linux hears it: through AT-SPI, on
// an accessibility bus of the suite's own session bus, read from outside by
// accessible_names.py, at every moment of the shared table of what screen
// readers hear.
#include "ProgramWindow.h"
#include "tests/support/DesignedWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

const std::string Reader = E2E_DIR "/accessible_names.py";

enum class Moment { AtStart, AfterTraining, AfterRenaming };

struct HeardRow {
    Moment moment;
    const char* control;
    const char* name;
    const char* description;
};

const HeardRow Heard[] = {
#define HEARD(moment, control, name, description) {Moment::moment, control, name, description},
#include "tests/support/ScreenReaderNames.inc"
#undef HEARD
};

class ScreenReaderOnLinux : public ProgramWindow
{
protected:
    void SetUp() override
    {
        const char* onDisplay = std::getenv("DISPLAY");
        ASSERT_TRUE(onDisplay && *onDisplay) << "needs an X display, e.g. under xvfb-run";
        environment = ProgramEnvironment(runtime);
        // As a screen reader that is running has it.
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        ASSERT_TRUE(program.Start(ProgramPath, {}, environment)) << HowItEnded(program);
        ASSERT_TRUE(FindWindow(onDisplay, StartTimeout)) << "no window; the program " << HowItEnded(program);
        Xdotool({"windowfocus", "--sync", window});
    }

    // Each control's "role|name|description", in the window's order; empty
    // when the reader failed, and then `failure` says how.
    std::vector<std::string> Read(const std::vector<std::string>& arguments = {})
    {
        Child reader;
        std::vector<std::string> words{Reader};
        words.insert(words.end(), arguments.begin(), arguments.end());
        if (!reader.Start(PYTHON, words, environment) || !reader.WaitForEnd(30000) || reader.Signalled() ||
            reader.ExitCode() != 0) {
            failure = "accessible_names.py " + HowItEnded(reader);
            return {};
        }
        return Lines(reader.TakeOutput());
    }

    static std::optional<std::size_t> IndexOf(const char* name)
    {
        for (std::size_t i = 0; i < std::size(Designed::Controls); ++i)
            if (std::string_view(Designed::Controls[i].name) == name)
                return i;
        return std::nullopt;
    }

    // What the reader hears of the controls at this moment, each as the table says.
    std::vector<std::string> Expected(Moment moment)
    {
        std::vector<std::string> expected;
        for (const HeardRow& row : Heard)
            if (row.moment == moment)
                expected.push_back(std::string(row.control) + ": " + row.name + '|' + row.description);
        return expected;
    }

    std::vector<std::string> HeardNow(Moment moment)
    {
        const std::vector<std::string> lines = Read();
        std::vector<std::string> heard;
        for (const HeardRow& row : Heard) {
            if (row.moment != moment)
                continue;
            const std::optional<std::size_t> index = IndexOf(row.control);
            const std::string line = index && *index < lines.size() ? lines[*index] : "||";
            // The role left out: "name|description".
            heard.push_back(std::string(row.control) + ": " + line.substr(line.find('|') + 1));
        }
        return heard;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : "\n") + line;
        return joined;
    }

    // The program handles input in its own time: what is heard is compared
    // once it has become what is expected, or the time is up.
    void ExpectHeard(Moment moment)
    {
        const std::vector<std::string> expected = Expected(moment);
        std::vector<std::string> heard;
        WaitWhileRunning(program, [&] { return (heard = HeardNow(moment)) == expected; });
        EXPECT_EQ(Joined(heard), Joined(expected)) << failure;
    }

    TemporaryFolder runtime;
    Environment environment;
    std::string failure;
};

TEST_F(ScreenReaderOnLinux, HearsWhatEachBoxIsForAtEveryMoment)
{
    const std::vector<std::string> lines = Read();
    ASSERT_EQ(lines.size(), std::size(Designed::Controls)) << failure;
    EXPECT_TRUE(lines[IndexOf("Edit13").value()].starts_with("text|"));
    ExpectHeard(Moment::AtStart);
    ClickOn("Button2");
    ExpectHeard(Moment::AfterTraining);
    // xdotool cannot be trusted to type Cyrillic: the names are written as
    // assistive technology writes them.
    Read({"set", std::to_string(IndexOf("Edit2").value()), "Перья"});
    Read({"set", std::to_string(IndexOf("Edit3").value()), ""});
    ASSERT_TRUE(failure.empty()) << failure;
    // The pointer comes to the button from elsewhere, as a user's does between
    // two clicks: Qt took a second click at the very same place, with no
    // motion between, for none.
    Xdotool({"mousemove", "--sync", "0", "0"}, display);
    ClickOn("Button2");
    ExpectHeard(Moment::AfterRenaming);
}

} // namespace
